#include "core/data/SchemaVersion.h"

#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/UnitOfWork.h"

#include <QFile>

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
};

QString readResource(const QString& name)
{
    QFile f(QStringLiteral(":/schema/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("Recurso em falta: %1").arg(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

void checkKnown(int version)
{
    if (version < 0 || version > current())
        throw db::Error(QStringLiteral("A versão %1 do esquema da base de dados não é conhecida por este programa "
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
