#include "admin/SchemaCommands.h"

#include "admin/AdminIo.h"
#include "admin/WritableDatabase.h"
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
    // The program may be reading the file as it is; it upgrades it itself when
    // it next opens it. A later program's file is not this one's to touch.
    auto c = WritableDatabase::open(path);
    const SchemaUpgrade::Upgrade u = SchemaUpgrade::upgrade(c, SettingsStore::BackupsToKeep());
    if (!u.done()) {
        out() << "A base de dados já está na versão " << u.from << " do esquema: " << path << "\n";
        return 0;
    }
    out() << "Base de dados atualizada da versão " << u.from << " para a " << u.to << ": " << path << "\n"
          << "Cópia de segurança feita antes: " << u.backup << "\n";
    return 0;
}

} // namespace SchemaCommands
