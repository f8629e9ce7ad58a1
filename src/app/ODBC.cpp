#include "app/ODBC.h"

#include "core/data/AppPaths.h"
#include "core/data/DataSources.h"
#include "core/Dialogs.h"

#include <QCoreApplication>
#include <QWidget>

namespace ODBC {

bool RegisterDataSource(QWidget* splash)
{
    // The entry names the driver and the file; the password stays in its own setting.
    const DataSources::Entry entry{DataSources::kName, DataSources::kDriver, QStringLiteral("Admin"),
                                   AppPaths::current().ownDatabase()};
    if (DataSources::add(entry))
        return true;
    if (splash)
        splash->hide();
    Dialogs::inform(nullptr, QCoreApplication::translate("ODBC", "Create Failed"));
    return false;
}

} // namespace ODBC
