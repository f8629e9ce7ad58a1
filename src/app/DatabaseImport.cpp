#include "app/DatabaseImport.h"

#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/data/AppPaths.h"
#include "core/data/BackupRestore.h"
#include "core/data/Backups.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>

namespace DatabaseImport {

namespace {

// Read when shown, after the translation is in place.
QString kTitle()
{
    return QCoreApplication::translate("DatabaseImport", "Importar base de dados");
}

// The database in use again; how that went the main window says.
void reopen(const db::ConnectionInfo& info, const std::function<void()>& reopened)
{
    Steps::run([&info] { DbConnection::Open(info); });
    reopened();
}

} // namespace

void run(QWidget* owner, const std::function<bool()>& closeScreens, const std::function<void()>& reopened)
{
    const QString chosen = Dialogs::openFileName(owner, kTitle(), QDir::homePath(),
                                                 QCoreApplication::translate("DatabaseImport", "Bases de dados do Nidoteca (*.db);;Todos os ficheiros (*)"));
    if (chosen.isEmpty())
        return;
    db::ConnectionInfo target = DbConnection::info();
    if (target.path.isEmpty())
        target = db::ConnectionInfo{AppPaths::databasePath(), SettingsStore::DatabasePassword(), false};
    target.readOnly = false;
    if (!Dialogs::ask(owner,
                      QCoreApplication::translate("DatabaseImport", "A base de dados \"%1\" vai ser copiada para \"%2\", no lugar da base de dados "
                                     "atual, que fica guardada na pasta das cópias. O ficheiro escolhido fica como "
                                     "está.\n\nTodas as janelas abertas são fechadas. Continuar?")
                          .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(target.path)),
                      kTitle()))
        return;
    if (!closeScreens())
        return;
    // The screens' record sets go with their windows before the file is replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DbConnection::Close();
    QString kept;
    if (!StopAndShow::run(
            owner, FailureMessage::titled(kTitle()),
            [&] {
                AppPaths::current().ensureDataFolder();
                kept = BackupRestore::restore(chosen, target);
            },
            [&] { reopen(target, reopened); }))
        return;
    reopen(target, reopened);
    QString done = QCoreApplication::translate("DatabaseImport", "A base de dados \"%1\" foi importada.").arg(QDir::toNativeSeparators(chosen));
    if (!kept.isEmpty())
        done += QCoreApplication::translate("DatabaseImport", "\nA base de dados anterior ficou guardada em \"%1\".").arg(QDir::toNativeSeparators(kept));
    Dialogs::inform(owner, done, kTitle());
}

} // namespace DatabaseImport
