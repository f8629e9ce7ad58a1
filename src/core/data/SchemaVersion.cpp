#include "core/data/SchemaVersion.h"

#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <sqlite3.h>

namespace SchemaVersion {

namespace {

struct Step {
    int version;       // the version the step makes
    const char* file;  // under resources/schema/
};

// In order; each step only adds to what the versions before it made.
constexpr std::array kSteps{
    Step{1, "version-1.sql"}, // each bird's genes; linked sex-linked genes
    Step{2, "version-2.sql"}, // the agenda: species' days, treatment plans, postponed tasks
    Step{3, "version-3.sql"}, // the phone in the bird room: paired phones, their writes
};

QString readResource(const QString& name)
{
    QFile f(QStringLiteral(":/schema/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(QCoreApplication::translate("SchemaVersion", "Recurso em falta: %1").arg(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

void checkKnown(int version)
{
    if (version < 0 || version > current())
        throw db::Error(QCoreApplication::translate("SchemaVersion", "A versão %1 do esquema da base de dados não é conhecida por este programa "
                                       "(conhece as versões 0 a %2).")
                            .arg(version)
                            .arg(current()),
                        SQLITE_MISMATCH);
}

} // namespace

int current()
{
    return kSteps.back().version;
}

bool isNewer(int version)
{
    return version > current();
}

void checkValid(int version, const QString& path)
{
    if (version >= 0)
        return;
    throw db::Error(QCoreApplication::translate("SchemaVersion",
                                                "Não foi possível abrir a base de dados \"%1\": versão %2 do esquema "
                                                "inválida; reponha uma cópia de segurança")
                        .arg(path)
                        .arg(version),
                    SQLITE_MISMATCH);
}

QString newerText(int version)
{
    return QCoreApplication::translate("SchemaVersion",
                                       "a base de dados é da versão %1 do esquema, mais recente do que a deste "
                                       "programa (%2)")
        .arg(version)
        .arg(current());
}

int of(const db::ConnectionPtr& c)
{
    return c->scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

QString script(int version)
{
    checkKnown(version);
    QString out = readResource(QStringLiteral("schema.sql"));
    for (const Step& step : kSteps) {
        if (step.version <= version)
            out += QLatin1Char('\n') + readResource(QString::fromLatin1(step.file));
    }
    return out;
}

namespace {

QString kindWord(const QString& type)
{
    const QString t = type.toLower();
    if (t == QLatin1String("table"))
        return QCoreApplication::translate("SchemaVersion", "uma tabela");
    if (t == QLatin1String("view"))
        return QCoreApplication::translate("SchemaVersion", "uma vista");
    if (t == QLatin1String("index"))
        return QCoreApplication::translate("SchemaVersion", "um índice");
    return QCoreApplication::translate("SchemaVersion", "um gatilho");
}

QString unquoted(QString name)
{
    if (name.size() >= 2 && (name.front() == QLatin1Char('[') || name.front() == QLatin1Char('"') || name.front() == QLatin1Char('`')))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

QStringList conflicts(const db::ConnectionPtr& c, int target)
{
    checkKnown(target);
    const int from = of(c);
    // What the database has, by name as the engine compares them (any case).
    QHash<QString, QString> existing;
    for (const auto& row : c->rows(QStringLiteral("SELECT type, name FROM sqlite_master")))
        existing.insert(row.at(1).toString().toLower(), row.at(0).toString());
    static const QRegularExpression created(
        QStringLiteral("CREATE\\s+(?:UNIQUE\\s+)?(TABLE|VIEW|INDEX|TRIGGER)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?"
                       "(\\[[^\\]]+\\]|\"[^\"]+\"|`[^`]+`|[^\\s(;]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression added(
        QStringLiteral("ALTER\\s+TABLE\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|`[^`]+`|[^\\s]+)\\s+ADD\\s+(?:COLUMN\\s+)?"
                       "(\\[[^\\]]+\\]|\"[^\"]+\"|`[^`]+`|[^\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const Step& step : kSteps) {
        if (step.version <= from || step.version > target)
            continue;
        const QString sql = readResource(QString::fromLatin1(step.file));
        for (auto m = created.globalMatch(sql); m.hasNext();) {
            const auto match = m.next();
            const QString name = unquoted(match.captured(2));
            const auto found = existing.constFind(name.toLower());
            if (found == existing.constEnd())
                continue;
            out << QCoreApplication::translate("SchemaVersion", "já tem %1 \"%2\", o nome que a versão %3 dá a %4")
                       .arg(kindWord(found.value()), name)
                       .arg(step.version)
                       .arg(kindWord(match.captured(1)));
        }
        for (auto m = added.globalMatch(sql); m.hasNext();) {
            const auto match = m.next();
            const QString table = unquoted(match.captured(1));
            const QString column = unquoted(match.captured(2));
            QString quoted = table;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            for (const auto& row : c->rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted))) {
                if (row.at(1).toString().compare(column, Qt::CaseInsensitive) == 0)
                    out << QCoreApplication::translate("SchemaVersion",
                                                       "a tabela \"%1\" já tem a coluna \"%2\", que a versão %3 "
                                                       "acrescenta")
                               .arg(table, column)
                               .arg(step.version);
            }
        }
    }
    return out;
}

void applySteps(const db::ConnectionPtr& c, int target)
{
    checkKnown(target);
    const int from = of(c);
    if (from >= target)
        return;
    db::UnitOfWork work(c);
    for (const Step& step : kSteps) {
        if (step.version > from && step.version <= target)
            c->executeScript(readResource(QString::fromLatin1(step.file)));
    }
    // PRAGMA takes no parameters; the number is ours.
    c->execute(QStringLiteral("PRAGMA user_version = %1").arg(target));
    work.commit();
}

} // namespace SchemaVersion
