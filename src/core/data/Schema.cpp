#include "core/data/Schema.h"

#include "core/data/DbError.h"
#include "core/data/UnitOfWork.h"

#include <QFile>
#include <QFileInfo>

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
    return readResource(QStringLiteral(":/schema/schema.sql"));
}

QString referenceSql()
{
    return readResource(QStringLiteral(":/schema/reference.sql"));
}

db::ConnectionPtr createDatabase(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path))
        throw db::Error(QStringLiteral("O ficheiro \"%1\" já existe.").arg(path));
    auto c = db::Connection::open(db::ConnectionInfo{path, password, false}, db::Connection::Mode::Create);
    try {
        db::UnitOfWork work(c);
        c->executeScript(schemaSql());
        c->executeScript(referenceSql());
        work.commit();
    } catch (...) {
        c.reset();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        throw;
    }
    return c;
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
