#include "admin/WritableDatabase.h"

#include "admin/AdminIo.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sqlite3.h>

namespace WritableDatabase {

db::ConnectionPtr open(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        throw db::Error(QCoreApplication::translate("WritableDatabase", "\"%1\" é uma pasta, não uma base de dados.")
                            .arg(path),
                        SQLITE_CANTOPEN);
    if (!file.isFile())
        throw db::Error(QStringLiteral("A base de dados \"%1\" não existe.").arg(path), SQLITE_CANTOPEN);
    if (DbConnection::OpenByProgram(path))
        throw db::Error(QCoreApplication::translate("WritableDatabase",
                                                    "A base de dados \"%1\" está aberta no Nidoteca: feche o "
                                                    "programa antes de a alterar.")
                            .arg(path),
                        SQLITE_BUSY);
    auto c = db::Connection::open({path, SettingsStore::DatabasePassword(), false});
    const int version = SchemaVersion::of(c);
    SchemaVersion::checkValid(version, path);
    if (SchemaVersion::isNewer(version))
        throw AdminIo::Refusal{NewerVersionExit,
                               QCoreApplication::translate("WritableDatabase",
                                                           "\"%1\": %2; é só lida, nada foi gravado.")
                                   .arg(path, SchemaVersion::newerText(version))};
    return c;
}

} // namespace WritableDatabase
