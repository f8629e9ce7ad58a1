#include "core/data/Schema.h"

#include "core/data/DbError.h"
#include "core/data/NewDatabase.h"
#include "core/data/SchemaVersion.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <algorithm>

#include <sqlite3.h>

namespace Schema {

namespace {
QString readResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("Recurso em falta: %1").arg(path));
    return QString::fromUtf8(f.readAll());
}
}

QString schemaSql()
{
    return SchemaVersion::script(SchemaVersion::current());
}

QString referenceSql()
{
    return readResource(QStringLiteral(":/schema/reference.sql"));
}

void fill(const db::ConnectionPtr& c)
{
    db::UnitOfWork work(c);
    // The reference rows go in before the steps, so the later versions' figures
    // for them (the agenda's days of each species) come from the same step as
    // an upgraded file's.
    c->executeScript(SchemaVersion::script(0));
    c->executeScript(referenceSql());
    SchemaVersion::applySteps(c, SchemaVersion::current());
    work.commit();
}

db::ConnectionPtr createDatabase(const QString& path, const QString& password)
{
    NewDatabase made(path, password);
    fill(made.connection());
    return made.finish();
}

namespace {

using Shape = QMap<QString, QStringList>; // table -> columns

// Tables by name as written, or lower-cased for looking up (SQL names ignore case).
Shape shapeOf(sqlite3* handle, bool folded)
{
    Shape shape;
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(handle, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                       &tables, nullptr);
    while (tables && sqlite3_step(tables) == SQLITE_ROW) {
        const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted).toUtf8();
        sqlite3_stmt* columns = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), -1, &columns, nullptr);
        QStringList names;
        while (columns && sqlite3_step(columns) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns, 1)));
        sqlite3_finalize(columns);
        shape.insert(folded ? table.toLower() : table, names);
    }
    sqlite3_finalize(tables);
    return shape;
}

} // namespace

QStringList missing(const db::ConnectionPtr& c)
{
    sqlite3* reference = nullptr;
    if (sqlite3_open(":memory:", &reference) != SQLITE_OK) {
        sqlite3_close(reference);
        throw db::Error(QStringLiteral("out of memory"), SQLITE_NOMEM);
    }
    // The tables of the file's own version: an older file is whole until the
    // program upgrades it; a newer one is checked for what this program knows.
    const int version = std::min(SchemaVersion::of(c), SchemaVersion::current());
    const QByteArray script = SchemaVersion::script(version).toUtf8();
    char* message = nullptr;
    const int rc = sqlite3_exec(reference, script.constData(), nullptr, nullptr, &message);
    const QString error = message ? QString::fromUtf8(message) : QString();
    sqlite3_free(message);
    const Shape wanted = shapeOf(reference, false);
    sqlite3_close(reference);
    if (rc != SQLITE_OK)
        throw db::Error(QStringLiteral("O esquema da base de dados não pôde ser lido: %1").arg(error), rc);

    const Shape present = shapeOf(c->handle(), true);
    if (present.isEmpty())
        return {QStringLiteral("a base de dados está vazia: não tem nenhuma tabela")};
    QStringList out;
    for (auto t = wanted.begin(); t != wanted.end(); ++t) {
        const auto have = present.constFind(t.key().toLower());
        if (have == present.constEnd()) {
            out << QStringLiteral("falta a tabela %1").arg(t.key());
            continue;
        }
        for (const QString& column : t.value())
            if (!have->contains(column, Qt::CaseInsensitive))
                out << QStringLiteral("falta a coluna %1 da tabela %2").arg(column, t.key());
    }
    return out;
}

QString versionNote(const db::ConnectionPtr& c)
{
    const int version = SchemaVersion::of(c);
    if (version < 0)
        return QCoreApplication::translate("Schema", "versão %1 do esquema: não é válida (nenhuma versão do programa a "
                                                     "escreve); o programa e a ferramenta não a abrem")
            .arg(version);
    if (version < SchemaVersion::current())
        return QStringLiteral("versão %1 do esquema (a deste programa é a %2): o programa atualiza-a quando a abrir, "
                              "depois de uma cópia de segurança")
            .arg(version)
            .arg(SchemaVersion::current());
    if (version > SchemaVersion::current())
        return QCoreApplication::translate("Schema", "versão %1 do esquema, mais recente do que a deste programa "
                                                     "(%2): só foram verificadas as tabelas e colunas da versão %2; o "
                                                     "programa e a ferramenta só a leem, não gravam nada nela")
            .arg(version)
            .arg(SchemaVersion::current());
    return {};
}

QStringList columns(const db::ConnectionPtr& c, const QString& table)
{
    // PRAGMA takes no parameters; the name is quoted as an identifier.
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QStringList out;
    for (const auto& row : c->rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted)))
        out << row.at(1).toString();
    return out;
}

QStringList tables(const db::ConnectionPtr& c)
{
    QStringList out;
    for (const auto& row : c->rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                  "AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        out << row.at(0).toString();
    return out;
}

} // namespace Schema
