// Start-up: the install path written once per executable name, the regional
// formats, the database opened with the password setting, the data source
// recorded once, and a start that never stops on a failing step.
#include "core/data/AppPaths.h"
#include "core/data/DataSources.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "app/Inicio.h"
#include "core/data/RegionalFormats.h"
#include "core/data/RegistryFunctions.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "ReportFixture.h"
#include "TestSupport.h"
#include "app/frmMDI.h"
#include "reports/ReportView.h"
#include "reports/data/ReportDocument.h"
#include "reports/frmViewer.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace RegistryFunctions;
using TestSupport::AppFixture;

namespace {

// Tests the steps of a program start, each on its own and then together through Inicio::Main().
// The steps share state outside the process, namely a registry kept in a settings file, a
// configuration file with the database password, and the data source entry that reports and the
// administration tool use. AppFixture supplies the folder and usually a database, but the
// connection is left closed so that the start itself has to open it. MessageRecorder collects the
// messages shown, which lets a test require silence. This helper returns the recorded install
// path, or a marker when the key is absent.
QString readPath(const QString& root)
{
    RegKey key;
    if (OpenKey(root, false, key) != ERROR_SUCCESS)
        return QStringLiteral("<no key>");
    QVariant v;
    QueryRegistryValue(key, QStringLiteral("Path"), v);
    return v.toString();
}

// Points the settings store somewhere that cannot be created.
struct UnwritableStore {
    // Creates an ordinary file called blocker and then sets the configuration folder to a path
    // beneath it. A directory cannot be made under a file, so every attempt to create the store
    // fails. Declare it after the AppFixture, whose folder it uses.
    explicit UnwritableStore(const QString& folder)
    {
        QFile blocker(folder + QStringLiteral("/blocker"));
        blocker.open(QIODevice::WriteOnly);
        // Kept before the next line overwrites the variable; the destructor writes it back.
        old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/blocker/config")).toUtf8());
    }
    ~UnwritableStore() { qputenv("XDG_CONFIG_HOME", old); }
    QByteArray old;
};

// The fixture still creates the database file. Only opening it is left to the test.
AppFixture::Options noConnection()
{
    AppFixture::Options o;
    o.openConnection = false;
    return o;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void registryValues_data();
    void registryValues();
    void registryEdgeCases();
    void installPathWrittenOnce();
    void renamedExecutable();
    void regionalFormats();
    void regionalFormatsUnwritableStore();
    void passwordSetting();
    void openDatabase();
    void missingDatabaseIsSilent();
    void dataSourceRegisteredOnce();
    void dataSourceRefused();
    void mainRunsEveryStep();
    void mainWithoutDatabaseOrSettings();
    void databaseNamedForOneRun();
};

// Each row gives the kind to write, the value handed in and the value expected back. The last two
// differ where the kind forces a conversion.
void StartupTest::registryValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("readBack");
    QTest::newRow("string") << REG_SZ << QVariant("/opt/Nidoteca com espaços") << QVariant("/opt/Nidoteca com espaços");
    // An empty string is a value in its own right and must come back as one, not as a missing
    // entry.
    QTest::newRow("empty string") << REG_SZ << QVariant("") << QVariant("");
    QTest::newRow("number") << REG_DWORD << QVariant(1440) << QVariant(1440);
    QTest::newRow("number from text") << REG_DWORD << QVariant("77") << QVariant(77);
    // 4294967297 is 2 to the power of 32, plus 1. A DWORD keeps only the low 32 bits, which leaves
    // 1.
    QTest::newRow("number wraps to 32 bits") << REG_DWORD << QVariant(qlonglong(4294967297LL)) << QVariant(1);
}

void StartupTest::registryValues()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(QVariant, readBack);
    AppFixture app(noConnection());
    RegKey key;
    // The path has several levels and an accented last part, so this also shows that such a key
    // can be created in one call.
    QCOMPARE(CreateKey(QStringLiteral("Software\\nidoteca\\Plantel\\Identificação"), key), ERROR_SUCCESS);
    QCOMPARE(SetRegistryValue(key, QStringLiteral("Width"), kind, value), ERROR_SUCCESS);
    QVariant out;
    QCOMPARE(QueryRegistryValue(key, QStringLiteral("Width"), out), ERROR_SUCCESS);
    QCOMPARE(out, readBack);
    // The kind is stored along with the value, so text that looks like a number is not taken for
    // one when read.
    QCOMPARE(ValueKind(key, QStringLiteral("Width")), kind);
}

void StartupTest::registryEdgeCases()
{
    AppFixture app(noConnection());
    RegKey key;
    // With false as the second argument OpenKey() only reads, and a missing key is reported
    // instead of being created.
    QCOMPARE(OpenKey(QStringLiteral("Software\\nidoteca\\Nada"), false, key), ERROR_FILE_NOT_FOUND);
    QCOMPARE(CreateKey(QStringLiteral("Software\\nidoteca\\Nada"), key), ERROR_SUCCESS);
    // Another kind writes nothing.
    QVERIFY(SetRegistryValue(key, QStringLiteral("Width"), 3, 10) != ERROR_SUCCESS);
    // Given a recognisable content first, so the checks can tell that a failed query leaves the
    // caller's variable alone.
    QVariant out(QStringLiteral("untouched"));
    QCOMPARE(QueryRegistryValue(key, QStringLiteral("Width"), out), ERROR_FILE_NOT_FOUND);
    QCOMPARE(out, QVariant(QStringLiteral("untouched")));
    // A value of a kind we do not read.
    QSettings(SettingsStore::registryFile(), QSettings::IniFormat)
        .setValue(QStringLiteral("Software/nidoteca/Nada/Blob"), QStringLiteral("hex:00,01"));
    // The value was put straight into the INI file, where the parts of a key's path are separated
    // by slashes. It exists but its kind is not supported, so the result is -1 and not the code
    // for a missing value.
    QCOMPARE(QueryRegistryValue(key, QStringLiteral("Blob"), out), -1L);
    QCOMPARE(out, QVariant(QStringLiteral("untouched")));
    // A key opened for reading cannot be written.
    RegKey reading;
    QCOMPARE(OpenKey(QStringLiteral("Software\\nidoteca\\Nada"), false, reading), ERROR_SUCCESS);
    // The handle decides, not the key: the same key was opened for writing through CreateKey()
    // above, yet this handle is refused.
    QCOMPARE(SetRegistryValue(reading, QStringLiteral("Width"), REG_DWORD, 1), ERROR_ACCESS_DENIED);
}

void StartupTest::installPathWrittenOnce()
{
    AppFixture app(noConnection());
    // Establishes that no key is left from elsewhere, as an existing path would be kept and the
    // next checks would prove nothing.
    QVERIFY(!KeyExists(QStringLiteral("Software\\nidoteca")));
    Inicio::RegisterInstallPath();
    QCOMPARE(RegistryRoot(), QStringLiteral("Software\\nidoteca"));
    QCOMPARE(readPath(RegistryRoot()), app.folder());
    // The folder moves: the second start keeps the first path.
    AppPaths::setOverride(QStringLiteral("/elsewhere"), QStringLiteral("nidoteca"));
    Inicio::RegisterInstallPath();
    // Still the first folder and not /elsewhere, so an existing path is never replaced by a later
    // start.
    QCOMPARE(readPath(RegistryRoot()), app.folder());
}

void StartupTest::renamedExecutable()
{
    AppFixture app(noConnection());
    Inicio::RegisterInstallPath();
    QVERIFY(frmMDI::instance() == nullptr);
    Inicio::EnsureDataSource();
    const QString firstDb = AppPaths::databasePath();
    QCOMPARE(DataSources::find(DataSources::kName)->database, firstDb);

    AppPaths::setOverride(app.folder(), QStringLiteral("aviario"));
    QVERIFY(QFile::copy(firstDb, AppPaths::databasePath()));
    Inicio::RegisterInstallPath();
    QCOMPARE(RegistryRoot(), QStringLiteral("Software\\aviario"));
    QCOMPARE(readPath(QStringLiteral("Software\\aviario")), app.folder());
    QCOMPARE(AppPaths::databasePath(), app.folder() + QStringLiteral("/aviario.db"));
    Inicio::OpenDatabase();
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(DbConnection::info().path, app.folder() + QStringLiteral("/aviario.db"));
    // The data source still opens, but the reports and the tool must read the
    // database this program opens, not the one of its earlier name.
    Inicio::EnsureDataSource();
    QCOMPARE(DataSources::find(DataSources::kName)->database, app.folder() + QStringLiteral("/aviario.db"));
}

void StartupTest::regionalFormats()
{
    AppFixture app(noConnection());
    // An empty string means that every setting was written; a failure comes back as text, not as
    // an exception.
    QCOMPARE(ControlPanel_Functions::SetRegionalFormats(), QString());
    QCOMPARE(Regional::date(QDate(2026, 1, 5)), QStringLiteral("2026/01/05"));
    QCOMPARE(Regional::time(QTime(7, 8, 9)), QStringLiteral("07:08:09"));
    // The space separates thousands and the point separates decimals, with zeros added up to the
    // number of places asked for.
    QCOMPARE(Regional::number(1234.5, 2), QStringLiteral("1 234.50"));
    // Rounded to the nearest, not cut off: 2.96 with no decimals gives 3.
    QCOMPARE(Regional::number(2.96, 0), QStringLiteral("3"));
    // Qt's default locale must use the decimal point as well, for code that formats numbers
    // without going through Regional.
    QCOMPARE(QLocale().toString(2.5), QStringLiteral("2.5"));
    // 30 February does not exist, and the result is a null date instead of one moved into March.
    QCOMPARE(Regional::parseDate(QStringLiteral("2026/02/30")), QDate());
    QCOMPARE(Regional::parseDate(QStringLiteral(" 2026/02/28 ")), QDate(2026, 2, 28));
    // The formats are recorded in the user's settings, where they stay.
    QSettings s(SettingsStore::registryFile(), QSettings::IniFormat);
    // Text values are stored with an sz: prefix that records their kind.
    QCOMPARE(s.value(QStringLiteral("HKEY_CURRENT_USER/Control Panel/International/sShortDate")).toString(),
             QStringLiteral("sz:yyyy/MM/dd"));
    QCOMPARE(s.value(QStringLiteral("HKEY_CURRENT_USER/Control Panel/International/sDecimal")).toString(),
             QStringLiteral("sz:."));
}

void StartupTest::regionalFormatsUnwritableStore()
{
    AppFixture app(noConnection());
    UnwritableStore blocked(app.folder());
    // The message names the setting that could not be written, here the decimal separator.
    QCOMPARE(ControlPanel_Functions::SetRegionalFormats(), QStringLiteral("Erro LOCALE_SDECIMAL"));
    // The application's own formats apply all the same.
    QCOMPARE(Regional::date(QDate(2026, 1, 5)), QStringLiteral("2026/01/05"));
}

void StartupTest::passwordSetting()
{
    AppFixture app(noConnection());
    // Without the file, the next call has to fall back on the built-in password and write the file
    // anew.
    QFile::remove(SettingsStore::configFile());
    QCOMPARE(SettingsStore::DatabasePassword(), QStringLiteral("tarwe4817"));
    const QFileInfo file(SettingsStore::configFile());
    QVERIFY(file.exists());
    // Keeps only the group and other bits of the permissions and requires all of them to be off,
    // since the file holds the password.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                   | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(SettingsStore::setDatabasePassword(QStringLiteral("outra")));
    QCOMPARE(SettingsStore::DatabasePassword(), QStringLiteral("outra"));
    // The file was made with the old password: the step fails (the start skips it).
    QVERIFY_THROWS_EXCEPTION(db::Error, Inicio::OpenDatabase());
    QVERIFY(!DbConnection::IsOpen());
    // The data source entry never holds the password.
    Inicio::EnsureDataSource();
    QFile ds(SettingsStore::dataSourcesFile());
    QVERIFY(ds.open(QIODevice::ReadOnly));
    const QByteArray text = ds.readAll();
    // The entry was written while the new password was in force, but both the old and the new one
    // are looked for.
    QVERIFY(!text.contains("outra") && !text.contains("tarwe4817"));
}

void StartupTest::openDatabase()
{
    AppFixture app(noConnection());
    Inicio::OpenDatabase();
    QVERIFY(DbConnection::IsOpen());
    // The three rows are the codes M, F and D. Reading them shows that the password was accepted
    // and the contents can be used, not merely that a file was found.
    QCOMPARE(DbConnection::get()->scalar(QStringLiteral("SELECT count(*) FROM Sexo")), QVariant(3LL));
}

void StartupTest::missingDatabaseIsSilent()
{
    AppFixture::Options o = noConnection();
    o.createDatabase = false;
    AppFixture app(o);
    // In place before the opening is tried, so that any message it caused would be recorded.
    TestSupport::MessageRecorder messages;
    QVERIFY_THROWS_EXCEPTION(db::Error, Inicio::OpenDatabase());
    QVERIFY(!DbConnection::IsOpen());
    QVERIFY(messages.messages.isEmpty());
    // With nothing open, get() throws instead of handing back an empty connection.
    QVERIFY_THROWS_EXCEPTION(db::Error, DbConnection::get());
}

void StartupTest::dataSourceRegisteredOnce()
{
    AppFixture app(noConnection());
    TestSupport::MessageRecorder messages;
    QVERIFY(!DataSources::find(DataSources::kName));
    Inicio::EnsureDataSource();
    const auto entry = DataSources::find(DataSources::kName);
    QVERIFY(entry);
    QCOMPARE(entry->database, AppPaths::databasePath());
    QCOMPARE(entry->uid, QStringLiteral("Admin"));
    // Already there and working: nothing is written again.
    const QDateTime written = QFileInfo(SettingsStore::dataSourcesFile()).lastModified();
    // A short wait, so that a second write would carry a later modification time than the first.
    QTest::qWait(20);
    // The file is read-only during the second call, which must still finish with the same
    // modification time and no message.
    QFile::setPermissions(SettingsStore::dataSourcesFile(), QFileDevice::ReadOwner);
    Inicio::EnsureDataSource();
    QCOMPARE(QFileInfo(SettingsStore::dataSourcesFile()).lastModified(), written);
    QVERIFY(messages.messages.isEmpty());
    // An entry whose file has gone is registered again.
    QFile::setPermissions(SettingsStore::dataSourcesFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Adding under the existing name replaces the entry, here with one whose database is not
    // there.
    DataSources::add({DataSources::kName, DataSources::kDriver, QStringLiteral("Admin"), QStringLiteral("/nao/existe.db")});
    Inicio::EnsureDataSource();
    QCOMPARE(DataSources::find(DataSources::kName)->database, AppPaths::databasePath());
}

void StartupTest::dataSourceRefused()
{
    AppFixture app(noConnection());
    TestSupport::MessageRecorder messages;
    // The store is blocked only after the fixture has been set up, so the failure is confined to
    // the step under test.
    UnwritableStore blocked(app.folder());
    Inicio::EnsureDataSource();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Create Failed")});
    QCOMPARE(messages.messages.first().title, QStringLiteral("Nidoteca"));
}

void StartupTest::mainRunsEveryStep()
{
    AppFixture app(noConnection());
    TestSupport::MessageRecorder messages;
    Inicio::Main();
    frmMDI* main = frmMDI::instance();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QCOMPARE(main->windowTitle(), QStringLiteral("Nidoteca - nidoteca.db"));
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(readPath(QStringLiteral("Software\\nidoteca")), app.folder());
    QVERIFY(DataSources::find(DataSources::kName));
    // The splash has gone and the busy pointer with it.
    const auto tops = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(tops.begin(), tops.end(),
                         [](QWidget* w) { return w->objectName() == QLatin1String("frmSplash"); }));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(messages.messages.isEmpty());
    main->close();
    QVERIFY(!DbConnection::IsOpen());
}

void StartupTest::mainWithoutDatabaseOrSettings()
{
    AppFixture::Options o = noConnection();
    o.createDatabase = false;
    AppFixture app(o);
    TestSupport::MessageRecorder messages;
    UnwritableStore blocked(app.folder());
    Inicio::Main();
    QVERIFY(frmMDI::instance() && frmMDI::instance()->isVisible());
    QVERIFY(!DbConnection::IsOpen());
    // Only the refused data source is reported.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Create Failed")});
    frmMDI::instance()->close();
}

namespace {

// What the viewer shows after a print request, as the stock's print button makes it.
const report::Document* printed(const QString& templateName)
{
    frmViewer* viewer = frmViewer::ShowReport(templateName);
    return viewer ? viewer->findChild<ReportView*>()->document() : nullptr;
}

// Looks for the text inside single items, with case and accents as given. A phrase split over two
// items is not found.
bool mentions(const report::Document* document, const QString& text)
{
    for (const report::Page& page : document->pages)
        for (const report::TextItem& item : page.texts)
            if (item.text.contains(text))
                return true;
    return false;
}

void stop()
{
    if (frmMDI* main = frmMDI::instance()) {
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Inicio::End();
    }
    DbConnection::Close();
}

} // namespace

void StartupTest::databaseNamedForOneRun()
{
    qputenv("NIDOTECA_TODAY", ReportFixture::kToday);
    AppFixture app(noConnection());
    TestSupport::MessageRecorder messages;
    const QString own = app.databasePath();
    ReportFixture::installTemplates(app.folder());
    // Another breeder's aviary, brought on a stick: five birds in stock.
    QDir().mkpath(app.root() + QStringLiteral("/pen"));
    const QString other = app.root() + QStringLiteral("/pen/clube.db");
    ReportFixture::fill(Schema::createDatabase(other, SettingsStore::DatabasePassword()));

    QVERIFY(!Inicio::Main({other}));
    QCOMPARE(frmMDI::instance()->windowTitle(), QStringLiteral("Nidoteca - clube.db"));
    auto* file = frmMDI::instance()->findChild<QLabel*>(QStringLiteral("StatusBar1_File"));
    QVERIFY(file && file->isVisible());
    QCOMPARE(file->text(), QStringLiteral("clube.db"));
    QCOMPARE(file->toolTip(), other);
    // That run prints that aviary...
    const report::Document* plantel = printed(QStringLiteral("Plantel.rpt"));
    QVERIFY(plantel);
    QCOMPARE(plantel->rowCount, 5);
    QVERIFY(mentions(plantel, QStringLiteral("Maria Teste")));
    // ...and leaves the entry of the reports and the tool on the program's own.
    QCOMPARE(DataSources::find(DataSources::kName)->database, own);
    stop();

    // An earlier version left the entry on the other file: a plain start
    // shows its own (empty) stock, and must print it too.
    ReportFixture::registerDataSource(other);
    QVERIFY(!Inicio::Main({}));
    QCOMPARE(DbConnection::info().path, own);
    QCOMPARE(frmMDI::instance()->windowTitle(), QStringLiteral("Nidoteca - nidoteca.db"));
    QCOMPARE(frmMDI::instance()->findChild<QLabel*>(QStringLiteral("StatusBar1_File"))->toolTip(),
             own);
    plantel = printed(QStringLiteral("Plantel.rpt"));
    QVERIFY(plantel);
    QCOMPARE(plantel->rowCount, 0);
    QVERIFY(!mentions(plantel, QStringLiteral("Maria Teste")));
    QCOMPARE(DataSources::find(DataSources::kName)->database, own);
    stop();

    // The tool, without --db, reads the entry (the program's own database) and says which it read.
    const QString pdf = app.root() + QStringLiteral("/plantel.pdf");
    const TestSupport::AdminRun tool =
        TestSupport::runAdmin({QStringLiteral("report"), QStringLiteral("Plantel.rpt"), QStringLiteral("-o"), pdf});
    QCOMPARE(tool.exitCode, 0);
    QVERIFY2(tool.out.contains(QStringLiteral("Base de dados: ") + own + QLatin1Char('\n')),
             qPrintable(tool.out));
    QVERIFY2(tool.out.contains(QStringLiteral(" 0 registos")), qPrintable(tool.out));
    QVERIFY(messages.messages.isEmpty());
    qunsetenv("NIDOTECA_TODAY");
}

// The start opens windows, so this program needs a full QApplication, unlike tests that run
// without a GUI.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
