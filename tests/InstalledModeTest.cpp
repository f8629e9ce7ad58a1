// The program installed: which folders it decides on and why, the data folder
// and its database made on the first start, templates of the breeder's own
// first, a database named on the command line, and a portable folder's
// database imported through menu Arquivo.
// Templates in the interface's language, the breeder's own still first.
#include "app/Inicio.h"
#include "core/MdiChild.h"
#include "core/data/AppPaths.h"
#include "core/data/DataSources.h"
#include "core/data/DbConnection.h"
#include "core/data/DemoData.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"
#include "app/frmHelp.h"
#include "app/frmMDI.h"
#include "reports/frmViewer.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QLabel>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Owner, group and others: what a file's mode says to anyone else.
const QFileDevice::Permissions kMode(0x7077);
// What the database file should have. A folder needs the execute bit as well, or its owner could
// not enter it.
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// With its subfolders: the translations of the templates and of the manual.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    for (const QString& sub : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyFolder(QDir(from).filePath(sub), QDir(to).filePath(sub));
}

// A template of the installed tree, its title changed, written where `relative` says.
void writeRetitled(const QString& from, const QString& to, const QByteArray& title, const QByteArray& retitled)
{
    QFile shipped(from);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    QVERIFY(text.contains("Titulo = " + title + "\n"));
    text.replace("Titulo = " + title + "\n", "Titulo = " + retitled + "\n");
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile mine(to);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write(text);
}

// Lets a test prove that a file was not touched by comparing the digest before and after. A file
// that cannot be opened gives an empty digest, which no readable file has, not even an empty one.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Sets an environment variable for the life of the object.
class EnvironmentValue {
public:
    // The old value is read in the initializer list, before the body overwrites it. m_had tells a
    // variable that was not set from one set to an empty value, which qgetenv alone cannot do.
    EnvironmentValue(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        // A variable that did not exist before is removed again; putting it back as an empty value
        // would leave it set.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// An installed tree in a temporary folder: <prefix>/bin holds nothing but
// (in spirit) the executable, <prefix>/share/nidoteca the shipped templates
// and manual; the user's data and settings folders are fresh.
class Installed {
public:
    // path() already needs the temporary folder here, which works because m_dir is declared before
    // the two variables and is therefore built first.
    Installed()
        : m_data("XDG_DATA_HOME", path("data").toUtf8()), m_config("XDG_CONFIG_HOME", path("config").toUtf8())
    {
        // The executable's folder stays empty. A nidoteca.db or a Listagens folder in it would
        // make the program portable, as the rows of foldersDecided show.
        QDir().mkpath(bin());
        copyFolder(QStringLiteral(NIDOTECA_SOURCE_DIR "/resources/reports"), path("usr/share/nidoteca/Listagens"));
        copyFolder(QStringLiteral(NIDOTECA_SOURCE_DIR "/resources/help"), path("usr/share/nidoteca/HELP"));
        // The folders are decided from the executable's folder and XDG_DATA_HOME, so both are in
        // place before the override names that folder.
        AppPaths::setOverride(bin(), QStringLiteral("nidoteca"));
    }
    // The program is stopped while the override still holds, since closing can write a backup into
    // the data folder. The environment is restored after this body, and the temporary folder goes
    // last.
    ~Installed()
    {
        stop();
        AppPaths::clearOverride();
    }

    QString path(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }
    QString bin() const { return path(QStringLiteral("usr/bin")); }
    QString dataFolder() const { return path(QStringLiteral("data/Nidoteca")); }
    QString database() const { return path(QStringLiteral("data/Nidoteca/nidoteca.db")); }

    std::optional<int> start(const QStringList& arguments = {}) { return Inicio::Main(arguments); }
    // Closes the main window the way the program ends (backup included).
    void stop()
    {
        if (frmMDI* main = frmMDI::instance()) {
            main->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Inicio::End();
        }
        DbConnection::Close();
    }

    // A portable folder elsewhere with its own database: a small demo aviary.
    QString portableDatabase(const QString& password = SettingsStore::DatabasePassword())
    {
        QDir().mkpath(path("portatil"));
        const QString file = path("portatil/nidoteca.db");
        auto c = Schema::createDatabase(file, password);
        DemoData::Options o;
        o.birds = 40;
        o.seasons = 1;
        const DemoData::Summary made = DemoData::populate(c, o);
        // The archived birds are no longer in table Passaros, so they are taken off. If 60 birds
        // were made and 12 archived, birds() should count 48.
        portableStock = made.birds - made.archived;
        return file;
    }
    // Stays 0 until portableDatabase() has run.
    int portableStock = 0;

private:
    // Must stay the first of the three: it is built before the variables that use its path, and
    // removed only after they are restored.
    QTemporaryDir m_dir;
    EnvironmentValue m_data;
    EnvironmentValue m_config;
};

// Counts the birds in stock. Compared with portableStock, it tells whether the open database is
// the demo aviary or an empty one.
int birds(const db::ConnectionPtr& c)
{
    return c->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt();
}

QAction* menuItem(const char* name)
{
    return frmMDI::instance()->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

class InstalledModeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foldersDecided_data();
    void foldersDecided();
    void firstAndLaterStarts();
    void dataFolderRefused_data();
    void dataFolderRefused();
    void dataSourceFollowsTheDatabase();
    void databaseOnCommandLine();
    void commandLineAnswered_data();
    void commandLineAnswered();
    void userTemplatesFirst();
    void templatesInTheInterfaceLanguage_data();
    void templatesInTheInterfaceLanguage();
    void importDatabase();
    void importRefused_data();
    void importRefused();
};

void InstalledModeTest::foldersDecided_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("files");   // what the executable's folder holds ("x/" a folder)
    QTest::addColumn<QString>("dataHome");    // XDG_DATA_HOME
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("database");    // {exe}, {data}, {home} stand for those folders

    QTest::newRow("its own database") << "nidoteca" << QStringList{"nidoteca.db"} << "{data}" << true
                                      << "{exe}/nidoteca.db";
    // The templates folder alone is enough, although there is no database yet; the path says where
    // it would be.
    QTest::newRow("templates folder") << "nidoteca" << QStringList{"Listagens/"} << "{data}" << true
                                      << "{exe}/nidoteca.db";
    QTest::newRow("nothing") << "nidoteca" << QStringList{} << "{data}" << false << "{data}/Nidoteca/nidoteca.db";
    // Without the slash the test makes a plain file of that name, which does not count as the
    // templates folder.
    QTest::newRow("Listagens is a file") << "nidoteca" << QStringList{"Listagens"} << "{data}" << false
                                         << "{data}/Nidoteca/nidoteca.db";
    // The database is named after the program, so aviario looks for aviario.db and the nidoteca.db
    // beside it does not make it portable. The data folder is still called Nidoteca.
    QTest::newRow("another program's database") << "aviario" << QStringList{"nidoteca.db"} << "{data}" << false
                                                 << "{data}/Nidoteca/aviario.db";
    // The admin tool does not look for a database of its own name: it shares the program's
    // nidoteca.db, both here and in the installed case below.
    QTest::newRow("admin tool beside a portable program") << "nidoteca-admin" << QStringList{"nidoteca.db"} << "{data}"
                                                          << true << "{exe}/nidoteca.db";
    QTest::newRow("admin tool installed") << "nidoteca-admin" << QStringList{} << "{data}" << false
                                          << "{data}/Nidoteca/nidoteca.db";
    // The XDG rules accept only absolute paths, so "dados" is passed over for the default under
    // HOME.
    QTest::newRow("relative XDG_DATA_HOME is ignored") << "nidoteca" << QStringList{} << "dados" << false
                                                       << "{home}/.local/share/Nidoteca/nidoteca.db";
}

void InstalledModeTest::foldersDecided()
{
    QFETCH(QString, program);
    QFETCH(QStringList, files);
    QFETCH(QString, dataHome);
    QFETCH(bool, portable);
    QFETCH(QString, database);
    QTemporaryDir dir;
    const QString exe = QDir(dir.path()).filePath(QStringLiteral("bin"));
    const QString data = QDir(dir.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(exe);
    // The files are made empty, so only their presence and kind can decide the mode, never their
    // content.
    for (const QString& f : files) {
        if (f.endsWith(QLatin1Char('/')))
            QDir(exe).mkpath(f);
        else
            QFile(QDir(exe).filePath(f)).open(QIODevice::WriteOnly);
    }
    // HOME is set too, for the row that falls back on it. Both variables get their old values back
    // at the end of each row.
    EnvironmentValue home("HOME", dir.path().toUtf8());
    EnvironmentValue xdg("XDG_DATA_HOME", QString(dataHome).replace(QStringLiteral("{data}"), data).toUtf8());

    // Built directly and not through the override, so nothing else in the program sees these
    // folders.
    const AppPaths paths(exe, program);
    // The text is taken by value because replace() changes the string it is called on.
    const auto expand = [&](QString s) {
        return s.replace(QStringLiteral("{exe}"), exe).replace(QStringLiteral("{data}"), data).replace(QStringLiteral("{home}"), dir.path());
    };
    QCOMPARE(paths.mode() == AppPaths::Mode::Portable, portable);
    QCOMPARE(paths.database(), expand(database));
    QVERIFY(paths.reason().startsWith(portable ? QStringLiteral("portátil") : QStringLiteral("instalado")));
    // The images folder lies beside the database in both modes.
    QCOMPARE(paths.images(), QFileInfo(expand(database)).absolutePath() + QStringLiteral("/Imagens"));
    if (portable) {
        QCOMPARE(paths.templateFolders(), QStringList{exe + QStringLiteral("/Listagens")});
        QCOMPARE(paths.help(), exe + QStringLiteral("/HELP"));
    } else {
        // The shipped files are found relative to the executable: from /x/bin the path
        // /x/bin/../share/nidoteca is cleaned to /x/share/nidoteca.
        const QString share = QDir::cleanPath(exe + QStringLiteral("/../share/nidoteca"));
        // The order matters: the breeder's own folder is searched before the shipped one.
        QCOMPARE(paths.templateFolders(),
                 (QStringList{paths.dataFolder() + QStringLiteral("/Listagens"), share + QStringLiteral("/Listagens")}));
        QCOMPARE(paths.help(), share + QStringLiteral("/HELP"));
    }
}

void InstalledModeTest::firstAndLaterStarts()
{
    Installed tree;
    TestSupport::MessageRecorder messages;
    QVERIFY(!tree.start());
    QVERIFY(frmMDI::instance() && frmMDI::instance()->isVisible());
    QCOMPARE(AppPaths::current().mode(), AppPaths::Mode::Installed);
    // The data folder and its database, made for the breeder alone.
    QCOMPARE(QFileInfo(tree.dataFolder()).permissions() & kMode, kOwnerOnly | QFileDevice::ExeOwner);
    QCOMPARE(QFileInfo(tree.database()).permissions() & kMode, kOwnerOnly);
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(DbConnection::info().path, tree.database());
    QCOMPARE(DbConnection::get()->scalar(QStringLiteral("SELECT COUNT(*) FROM Sexo")).toInt(), 3);
    QVERIFY(Schema::missing(DbConnection::get()).isEmpty());
    QVERIFY(!frmMDI::instance()->findChild<QWidget*>(QStringLiteral("StatusBar1_Database")));
    QVERIFY(messages.messages.isEmpty());
    // The manual comes from the installed data folder.
    menuItem("mnuAjuda")->trigger();
    auto* help = frmMDI::instance()->findChild<frmHelp*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(QFileInfo(help->findChild<QTextBrowser*>()->source().toLocalFile()).fileName(), QStringLiteral("index.html"));
    help->close();
    // Nothing beside the executable.
    QCOMPARE(QDir(tree.bin()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    DbConnection::get()->execute(QStringLiteral("INSERT INTO Gaiolas (CodGaiola) VALUES ('G-99')"));
    tree.stop();
    // The change made a backup at closing, in the data folder.
    QCOMPARE(QDir(tree.dataFolder() + QStringLiteral("/Backups")).entryList(QDir::Files).size(), 1);

    // A later start opens the same database: nothing is made anew.
    QVERIFY(!tree.start());
    QCOMPARE(DbConnection::get()->scalar(QStringLiteral("SELECT COUNT(*) FROM Gaiolas WHERE CodGaiola = 'G-99'")).toInt(), 1);
    QCOMPARE(QDir(tree.dataFolder()).entryList({QStringLiteral("*.db")}, QDir::Files), QStringList{"nidoteca.db"});
    QCOMPARE(QDir(tree.bin()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void InstalledModeTest::dataFolderRefused_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("blocker"); // under the test's folder
    QTest::addColumn<QString>("cause");
    // The test puts the full path of the blocking file or folder in place of {blocker}. Here
    // XDG_DATA_HOME itself is the file, so the program's folder cannot be made under it.
    QTest::newRow("a file where XDG_DATA_HOME points") << "file" << "data" << "\"{blocker}\" é um ficheiro, não uma pasta";
    QTest::newRow("a file where its folder goes") << "file" << "data/Nidoteca"
                                                  << "\"{blocker}\" é um ficheiro, não uma pasta";
    // Here XDG_DATA_HOME is a real folder, but making the Nidoteca folder inside it is refused.
    QTest::newRow("a folder that cannot be written") << "readonly" << "data"
                                                     << "sem permissão para escrever na pasta \"{blocker}\"";
}

void InstalledModeTest::dataFolderRefused()
{
    QFETCH(QString, fault);
    QFETCH(QString, blocker);
    QFETCH(QString, cause);
    if (fault == QLatin1String("readonly") && ::geteuid() == 0)
        QSKIP("running as root: file modes do not stop root from writing");
    Installed tree;
    TestSupport::MessageRecorder messages;
    const QString blocking = tree.path(blocker);
    QDir().mkpath(QFileInfo(blocking).absolutePath());
    if (fault == QLatin1String("file")) {
        QFile(blocking).open(QIODevice::WriteOnly);
    } else {
        QDir().mkpath(blocking);
        QFile::setPermissions(blocking, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    QVERIFY(!tree.start());
    // The start goes on; the status bar says why the database is not there, and where it was looked for.
    QVERIFY(frmMDI::instance() && frmMDI::instance()->isVisible());
    QVERIFY(!DbConnection::IsOpen());
    auto* state = frmMDI::instance()->findChild<QWidget*>(QStringLiteral("StatusBar1_Database"));
    QVERIFY(state);
    const QString expected = QStringLiteral("Base de dados não aberta: o ficheiro não existe e não pode ser criado: %1 (%2)")
                                 .arg(QString(cause).replace(QStringLiteral("{blocker}"), blocking), tree.database());
    QCOMPARE(state->property("text").toString(), expected);
    QVERIFY(messages.messages.isEmpty());
    QFile::setPermissions(blocking, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void InstalledModeTest::dataSourceFollowsTheDatabase()
{
    Installed tree;
    TestSupport::MessageRecorder messages;
    // An entry left by a portable run still opens, but is not the database in use.
    const QString portable = tree.portableDatabase();
    // The entry has the very name that the program uses for its own, so the start must point it to
    // the installed database rather than keep the one it finds.
    DataSources::add({DataSources::kName, DataSources::kDriver, QStringLiteral("Admin"), portable});
    QVERIFY(!tree.start());
    QCOMPARE(DataSources::find(DataSources::kName)->database, tree.database());
    QVERIFY(messages.messages.isEmpty());
}

void InstalledModeTest::databaseOnCommandLine()
{
    Installed tree;
    TestSupport::MessageRecorder messages;
    const QString other = tree.portableDatabase();
    // Named relative to the folder the program is started from.
    const QString before = QDir::currentPath();
    QDir::setCurrent(tree.path(QStringLiteral("portatil")));
    const std::optional<int> answered = tree.start({QStringLiteral("nidoteca.db")});
    QDir::setCurrent(before);
    QVERIFY(!answered);
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(DbConnection::info().path, other);
    QCOMPARE(birds(DbConnection::get()), tree.portableStock);
    // For this run only: the reports and the tool keep the usual database.
    QCOMPARE(DataSources::find(DataSources::kName)->database, tree.database());
    // The usual database is not made when another one is asked for.
    QVERIFY(!QFileInfo::exists(tree.database()));
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Gaiolas (CodGaiola) VALUES ('G-98')"));
    tree.stop();
    // Its backup goes beside it, with the backups of that aviary.
    QCOMPARE(QDir(tree.path(QStringLiteral("portatil/Backups"))).entryList(QDir::Files).size(), 1);

    // A database that is not there is said in the status bar, and not made.
    QVERIFY(!tree.start({tree.path(QStringLiteral("nao-existe.db"))}));
    QVERIFY(!DbConnection::IsOpen());
    auto* state = frmMDI::instance()->findChild<QWidget*>(QStringLiteral("StatusBar1_Database"));
    QVERIFY(state && state->property("text").toString().contains(QStringLiteral("não existe")));
    QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("nao-existe.db"))));
    QVERIFY(messages.messages.isEmpty());
}

void InstalledModeTest::commandLineAnswered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("short help") << QStringList{"-h"} << 0;
    QTest::newRow("version") << QStringList{"--version"} << 0;
    // The option wins: the version is given and a.db is neither opened nor looked for.
    QTest::newRow("version with a file") << QStringList{"-v", "a.db"} << 0;
    // Code 2 marks a command line that cannot be used, as against 0 for a question that was
    // answered.
    QTest::newRow("unknown option") << QStringList{"--depressa"} << 2;
    QTest::newRow("two databases") << QStringList{"a.db", "b.db"} << 2;
    // An empty argument still counts as a database name and is refused, not treated as if none had
    // been given.
    QTest::newRow("empty name") << QStringList{""} << 2;
}

void InstalledModeTest::commandLineAnswered()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    Installed tree;
    const std::optional<int> answered = tree.start(arguments);
    QVERIFY(answered);
    QCOMPARE(*answered, code);
    // Answered, nothing started: no window, no database, no folder.
    QVERIFY(!frmMDI::instance());
    QVERIFY(!DbConnection::IsOpen());
    QVERIFY(!QFileInfo::exists(tree.dataFolder()));
}

void InstalledModeTest::userTemplatesFirst()
{
    Installed tree;
    TestSupport::MessageRecorder messages;
    QVERIFY(!tree.start());
    // The breeder's own copy of one template, without root rights.
    const QString own = tree.dataFolder() + QStringLiteral("/Listagens");
    QDir().mkpath(own);
    QFile shipped(tree.path(QStringLiteral("usr/share/nidoteca/Listagens/Plantel.rpt")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    text.replace("Titulo = Plantel\n", "Titulo = O meu plantel\n");
    QFile mine(own + QStringLiteral("/Plantel.rpt"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write(text);
    mine.close();

    QCOMPARE(frmViewer::ShowReport(QStringLiteral("Plantel.rpt"))->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), QStringLiteral("O meu plantel"));
    QCOMPARE(frmViewer::ShowReport(QStringLiteral("Arquivo.rpt"))->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), QStringLiteral("Arquivo de Aves"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(QLatin1Char('\n'))));
}

void InstalledModeTest::templatesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("own");        // the breeder's own template, under Listagens/ of the data folder
    QTest::addColumn<QString>("plantel");    // the title the viewer shows
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QString() << "Stock"
                             << "Archive of Birds";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << QString() << "Plantel de aves" << "Archivo de aves";
    QTest::newRow("any other language is Portuguese") << QLocale(QLocale::German, QLocale::Germany) << QString()
                                                      << "Plantel" << "Arquivo de Aves";
    QTest::newRow("the breeder's own Portuguese template wins")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Plantel.rpt" << "O meu plantel" << "Archive of Birds";
    QTest::newRow("the breeder's own translation wins")
        << QLocale(QLocale::Spanish, QLocale::Spain) << "es/Plantel.rpt" << "O meu plantel" << "Archivo de aves";
}

void InstalledModeTest::templatesInTheInterfaceLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(QString, own);
    QFETCH(QString, plantel);
    QFETCH(QString, arquivo);
    Installed tree;
    TestSupport::MessageRecorder messages;
    QVERIFY(!tree.start());
    const TestSupport::InterfaceLanguage chosen(language.language(), language.territory());
    if (!own.isEmpty())
        writeRetitled(tree.path(QStringLiteral("usr/share/nidoteca/Listagens/Plantel.rpt")),
                      tree.dataFolder() + QStringLiteral("/Listagens/") + own, "Plantel", "O meu plantel");
    // A template not translated yet is printed from the Portuguese one.
    QVERIFY(QFile::remove(tree.path(QStringLiteral("usr/share/nidoteca/Listagens/en/Crias.rpt"))));
    QVERIFY(QFile::remove(tree.path(QStringLiteral("usr/share/nidoteca/Listagens/es/Crias.rpt"))));

    QCOMPARE(frmViewer::ShowReport(QStringLiteral("Plantel.rpt"))->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), plantel);
    QCOMPARE(frmViewer::ShowReport(QStringLiteral("Arquivo.rpt"))->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), arquivo);
    QCOMPARE(frmViewer::ShowReport(QStringLiteral("Crias.rpt"))->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), QStringLiteral("Crias"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(QLatin1Char('\n'))));
}

void InstalledModeTest::importDatabase()
{
    Installed tree;
    TestSupport::MessageRecorder messages;
    QVERIFY(!tree.start());
    const QString portable = tree.portableDatabase();
    const QByteArray original = digest(portable);
    menuItem("mnuAvPlantel")->trigger();
    QCOMPARE(frmMDI::instance()->children().size(), 1);

    Dialogs::setFileResponder([&](const QString&, const QString&) { return portable; });
    menuItem("mnuImportarBD")->trigger();
    Dialogs::setFileResponder(nullptr);

    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(messages.lastText().startsWith(QStringLiteral("A base de dados \"%1\" foi importada.").arg(portable)));
    // The screens were closed; the program now works on the copy, in the data folder.
    QCOMPARE(frmMDI::instance()->children().size(), 0);
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(DbConnection::info().path, tree.database());
    QCOMPARE(birds(DbConnection::get()), tree.portableStock);
    // The original is only read; the database it replaced is kept.
    QCOMPARE(digest(portable), original);
    QCOMPARE(QDir(tree.dataFolder() + QStringLiteral("/Backups")).entryList(QDir::Files).size(), 1);
    menuItem("mnuAvPlantel")->trigger();
    QCOMPARE(frmMDI::instance()->children().size(), 1);
}

void InstalledModeTest::importRefused_data()
{
    QTest::addColumn<QString>("chosen");   // what the breeder names
    QTest::addColumn<bool>("agree");       // the answer to the question
    QTest::addColumn<QString>("said");     // part of the error shown; empty: none

    QTest::newRow("another password") << "other password" << true << "file is encrypted or is not a database";
    QTest::newRow("not a database") << "garbage" << true << "file is encrypted or is not a database";
    QTest::newRow("a table missing") << "missing table" << true << "falta a tabela Gaiolas";
    // Importing the database in use over itself is refused with a message of its own, although the
    // file and its password are good.
    QTest::newRow("the database in use") << "itself" << true << "é a própria base de dados";
    // The file could be imported; only the answer stops it, so no error is expected.
    QTest::newRow("answered No") << "good" << false << "";
}

void InstalledModeTest::importRefused()
{
    QFETCH(QString, chosen);
    QFETCH(bool, agree);
    QFETCH(QString, said);
    Installed tree;
    TestSupport::MessageRecorder messages;
    QVERIFY(!tree.start());
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Gaiolas (CodGaiola) VALUES ('minha')"));

    QString file;
    if (chosen == QLatin1String("itself")) {
        file = tree.database();
    } else if (chosen == QLatin1String("garbage")) {
        file = tree.path(QStringLiteral("lixo.db"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    } else {
        file = tree.portableDatabase(chosen == QLatin1String("other password") ? QStringLiteral("outra") : SettingsStore::DatabasePassword());
        if (chosen == QLatin1String("missing table"))
            db::Connection::open({file, SettingsStore::DatabasePassword(), false})->execute(QStringLiteral("DROP TABLE Gaiolas"));
    }
    const QByteArray original = digest(file);

    if (!agree)
        messages.answerNext(QMessageBox::No);
    Dialogs::setFileResponder([&](const QString&, const QString&) { return file; });
    menuItem("mnuImportarBD")->trigger();
    Dialogs::setFileResponder(nullptr);

    if (said.isEmpty()) {
        QCOMPARE(messages.messages.size(), 1);
    } else {
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.messages.last().icon, QMessageBox::Critical);
        QVERIFY2(messages.lastText().contains(said), qPrintable(messages.lastText()));
    }
    // Nothing changed: the database in use is open with what it held, the chosen file is as it was.
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(DbConnection::info().path, tree.database());
    QCOMPARE(DbConnection::get()->scalar(QStringLiteral("SELECT COUNT(*) FROM Gaiolas WHERE CodGaiola = 'minha'")).toInt(), 1);
    if (file != tree.database())
        QCOMPARE(digest(file), original);
    QVERIFY(!frmMDI::instance()->findChild<QWidget*>(QStringLiteral("StatusBar1_Database")));
}

QTEST_MAIN(InstalledModeTest)
#include "InstalledModeTest.moc"
