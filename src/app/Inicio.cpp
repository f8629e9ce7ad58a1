#include "app/Inicio.h"

#include "core/data/DerivedKey.h"

#include "app/CommandLine.h"
#include "app/Language.h"
#include "core/data/AppPaths.h"
#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DataSources.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/IdleBackup.h"
#include "core/data/Log.h"
#include "app/ODBC.h"
#include "core/data/RegionalFormats.h"
#include "core/data/RegistryFunctions.h"
#include "core/data/SettingsStore.h"
#include "core/data/Steps.h"
#include "app/RequestHandlers.h"
#include "app/frmMDI.h"
#include "app/frmSplash.h"
#include "core/WaitCursor.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTextStream>

#include <memory>

namespace Inicio {

namespace {

QPointer<frmMDI> g_main;
QPointer<frmSplash> g_splash;
// Changes made before this run's database was opened (tests run many starts in one process).
qint64 g_changesBefore = 0;
// The backup of the close, written ahead while the program is idle; it goes
// with the application object when the run ends without End().
QPointer<IdleBackup> g_backup;

// Each start step runs on its own: a failure is logged and the start goes on.
template <typename F>
void step(F&& f, std::source_location where = std::source_location::current())
{
    Steps::run(std::forward<F>(f), where);
}

} // namespace

void RegisterInstallPath()
{
    using namespace RegistryFunctions;
    SetRegistryRoot(QStringLiteral("Software\\") + AppPaths::executableName());
    RegKey key;
    if (OpenKey(RegistryRoot(), false, key) == ERROR_SUCCESS)
        return; // "Path" keeps the folder of the first start
    if (CreateKey(RegistryRoot(), key) != ERROR_SUCCESS)
        return;
    if (OpenKey(RegistryRoot(), true, key) != ERROR_SUCCESS && CreateKey(RegistryRoot(), key) != ERROR_SUCCESS)
        return;
    SetRegistryValue(key, QStringLiteral("Path"), REG_SZ, AppPaths::folder());
}

void PrepareDataFolder()
{
    if (AppPaths::current().prepareDataFolder(SettingsStore::DatabasePassword()))
        qCInfo(lcNidoteca, "new database made: %s", qUtf8Printable(AppPaths::databasePath()));
}

void OpenDatabase()
{
    DbConnection::Open(db::ConnectionInfo{AppPaths::databasePath(), SettingsStore::DatabasePassword(), false});
}

void EnsureDataSource()
{
    // The entry is the program's own database, what "nidoteca-admin where"
    // names and the tool prints: a database named on the command line is for
    // that run only, and an entry left pointing at another aviary (by an
    // earlier version, after such a run) would print that breeder's birds.
    const QString own = AppPaths::current().ownDatabase();
    try {
        // The same test the report templates make: open the entry's database.
        const db::ConnectionInfo entry = DataSources::connectionInfo(DataSources::kName);
        auto probe = db::Connection::open(entry);
        probe.reset();
        if (QFileInfo(entry.path).absoluteFilePath() == QFileInfo(own).absoluteFilePath())
            return;
    } catch (const db::Error&) {
        // Not a failure: an entry that does not open is written again just below.
    }
    ODBC::RegisterDataSource(g_splash);
}

void ChooseDisplay(int argc, char* argv[])
{
    if (CommandLine::needsNoWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<int> Main(const QStringList& arguments)
{
    const CommandLine line = CommandLine::read(arguments);
    // Before any text: the answers on the command line are in the language too.
    Language::apply(Language::choose(line.language));
    if (!line.mistake.isEmpty()) {
        QTextStream(stderr) << "nidoteca: " << line.mistake << "\n\n" << CommandLine::usage();
        return 2;
    }
    if (line.help || line.version) {
        QTextStream(stdout) << (line.help ? CommandLine::usage() : CommandLine::versionText());
        return 0;
    }
    // For this run only: a start without a file is on the folder's own database.
    AppPaths::useDatabase(line.database);
#ifdef NIDOTECA_APP_ID
    // The desktop entry's name: the desktop shows its icon for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(NIDOTECA_APP_ID));
#endif

    WaitCursor busy(Qt::BusyCursor);
    // The database's key takes the engine's key stretching, the longest part
    // of a start: it is worked out on another thread while the splash, the
    // settings and the main window are made.
    step([] { db::DerivedKey::prepare(AppPaths::databasePath(), SettingsStore::DatabasePassword().toUtf8()); });
    step([] {
        g_splash = new frmSplash;
        g_splash->show();
        g_splash->repaint();
    });
    step(RegisterInstallPath);
    step([] { ControlPanel_Functions::SetRegionalFormats(); });
    // The regional formats set a neutral default locale; the default follows
    // the interface's language again (help pages, templates, Qt's calendars),
    // the program's dates and numbers keeping the formats just set.
    step([] { Language::apply(Language::current()); });
    step(PrepareDataFolder);
    g_changesBefore = db::Connection::changesMade();
    step(OpenDatabase);
    // What an interrupted backup or restore left (a kill, a power cut) goes now.
    step([] { Backups::removeLeftovers(DbConnection::info().path); });
    delete g_backup.data();
    step([] {
        if (DbConnection::IsOpen())
            g_backup = new IdleBackup(DbConnection::info(), SettingsStore::BackupIdleSeconds(), qApp);
    });
    // Still no message box: the main window says it in its status bar.
    if (!DbConnection::IsOpen())
        qCWarning(lcNidoteca, "%s", qUtf8Printable(DbConnection::OpenFailureMessage()));
    step(EnsureDataSource);
    step([] {
        RequestHandlers::install();
        g_main = new frmMDI;
        g_main->setAttribute(Qt::WA_DeleteOnClose);
        // Without a window manager "maximised" means nothing: fill the screen ourselves.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            g_main->setGeometry(screen->availableGeometry());
        g_main->showMaximized();
    });
    for (int i = 0; i <= 10000; ++i)
        QCoreApplication::processEvents();
    step([] { delete g_splash.data(); });
    return std::nullopt;
}

void End()
{
    // The windows' record sets close with the windows; then every change is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DbConnection::Close();
    const std::unique_ptr<IdleBackup> backup(g_backup.data());
    g_backup.clear();
    if (DbConnection::info().path.isEmpty() || !DbConnection::OpenFailure().isEmpty()
        || db::Connection::changesMade() == g_changesBefore)
        return;
    step([&backup] {
        db::ConnectionInfo source = DbConnection::info();
        source.readOnly = true;
        const QString file = backup ? backup->finish(SettingsStore::BackupsToKeep())
                                    : Backups::make(source, SettingsStore::BackupsToKeep());
        qCInfo(lcNidoteca, "backup written: %s", qUtf8Printable(file));
    });
}

} // namespace Inicio
