#include "admin/SchemaCommands.h"

#include "admin/AdminIo.h"
#include "core/data/Connection.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"

#include <QFileInfo>

#include <sqlite3.h>

using AdminIo::out;

namespace SchemaCommands {

int upgrade(const QStringList& args)
{
    if (!AdminIo::isFileArgument(args))
        return AdminIo::BadUsage;
    const QString path = args.first();
    if (!QFileInfo(path).isFile())
        throw db::Error(QStringLiteral("A base de dados \"%1\" não existe.").arg(path), SQLITE_CANTOPEN);
    // The program may be reading the file as it is; it upgrades it itself when it next opens it.
    if (DbConnection::OpenByProgram(path))
        throw db::Error(QStringLiteral("A base de dados \"%1\" está aberta no Nidoteca: feche o programa antes de a "
                                       "atualizar.")
                            .arg(path),
                        SQLITE_BUSY);
    auto c = db::Connection::open({path, SettingsStore::DatabasePassword(), false});
    const SchemaUpgrade::Upgrade u = SchemaUpgrade::upgrade(c, SettingsStore::BackupsToKeep());
    if (!u.done()) {
        out() << "A base de dados já está na versão " << u.from << " do esquema"
              << (u.from > SchemaVersion::current() ? " (mais recente do que este programa)" : "") << ": " << path
              << "\n";
        return 0;
    }
    out() << "Base de dados atualizada da versão " << u.from << " para a " << u.to << ": " << path << "\n"
          << "Cópia de segurança feita antes: " << u.backup << "\n";
    return 0;
}

} // namespace SchemaCommands
