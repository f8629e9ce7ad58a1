// The installed program: `cmake --install` into a temporary DESTDIR, the files
// a desktop expects (validated), the program started from its desktop entry
// with a fresh home folder, its command line, and the administration tool's
// "where" and "restore" in the installed tree; the manual, the templates, the
// desktop files and the manual pages in English and Spanish.
#include "core/data/DemoData.h"
#include "core/data/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Installs the finished build once into a temporary staging folder and then examines the result as
// a desktop and its user would meet it. initTestCase fills m_destdir and the other tests read from
// it; if it fails, Qt Test runs none of them. Child processes go through run(), which gathers exit
// code and outputs in a Run, except for the program started from its desktop entry, which has to
// stay alive while it is watched. Tests that start the installed programs give them a home folder
// below m_homes, prepared by freshEnvironment.
const QString kAppId = QStringLiteral("org.nidoteca.Nidoteca");
// Owner, group and others: what a file's mode says to anyone else.
const QFileDevice::Permissions kMode(0x7077);
// Mode 0700 as Qt flags. It is compared after masking with kMode, so a single right for group or
// others makes the comparison fail.
const QFileDevice::Permissions kOwnerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// What is left of one child process. The code stays -1 when the process crashed, could not start
// or ran out of time, so a comparison with 0 or 2 fails in those cases too.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// A clean environment: the fresh home and nothing of the test run's settings.
QProcessEnvironment freshEnvironment(const QString& home)
{
    // Starts from the system's variables rather than from none, so that PATH and the like are
    // still there for the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The XDG folders take precedence over HOME; left in place they would lead the program to the
    // tester's own data and settings. Without the display variables and the platform name a child
    // has no screen to use, unless the caller adds a platform afterwards.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "NIDOTECA_TEST",
                             "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    // What a desktop session provides: the user's own runtime folder.
    const QString runtime = home + QStringLiteral("/.run");
    // Creates the home folder as well when it is not there yet, since mkpath makes every missing
    // parent.
    QDir().mkpath(runtime);
    // mkpath leaves the mode to the umask, while the XDG rules want a runtime folder that only its
    // owner can enter. A complaint about the mode would land in the error output, which
    // commandLine expects to be empty in most of its rows.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

// Runs a program to its end and returns code and outputs. It never fails the test itself: callers
// check the code and print the texts, so each failure shows what the tool said.
Run run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // Waits at most two minutes. A program that could not be started also comes through here,
    // because waitForFinished returns false for a process that is not running.
    if (!p.waitForFinished(120000)) {
        p.kill();
        // The second wait lets the killed process really end before p is destroyed.
        p.waitForFinished();
        r.err = QStringLiteral("did not finish: ") + program;
        return r;
    }
    // exitCode() means something only after a normal exit; a crash is turned into -1, but its
    // outputs are still collected below.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// SHA-256 of the whole content, or an empty array when the file cannot be opened. It serves to
// show that restore leaves its source file as it was.
QByteArray digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Hidden entries are included and the order is by name, so two listings of one folder can be
// compared directly as lists.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class PackageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void validators();
    void translationsInstalled_data();
    void translationsInstalled();
    void desktopFilesTranslated();
    void startedFromDesktopEntry();
    void commandLine_data();
    void commandLine();
    void adminWhereAndRestore();
    void manualPages_data();
    void manualPages();
    void copyrightAndChangelog();

private:
    // Path inside the staged installation. The argument must not begin with a slash: filePath
    // returns an absolute path unchanged, which would point at the real system.
    QString root(const QString& relative) const { return QDir(m_destdir.path()).filePath(relative); }
    // Only builds the path. The caller creates the folder, or a file of that name, as
    // adminWhereAndRestore does with its portable database.
    QString home(const QString& name) const { return QDir(m_homes.path()).filePath(name); }
    // Both folders are deleted with the test object, so the installation and the homes last for
    // the whole run.
    QTemporaryDir m_destdir;
    QTemporaryDir m_homes;
};

void PackageTest::initTestCase()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the prefix, so with /usr the program arrives at
    // usr/bin/nidoteca below m_destdir while it is still installed as if for /usr.
    env.insert(QStringLiteral("DESTDIR"), m_destdir.path());
    const Run r = run(QStringLiteral(NIDOTECA_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(NIDOTECA_BUILD_DIR), QStringLiteral("--prefix"),
                       QStringLiteral("/usr"), QStringLiteral("--strip")},
                      env);
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
}

void PackageTest::installedFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const char* f : {"usr/bin/nidoteca", "usr/bin/nidoteca-admin", "usr/share/nidoteca/Listagens/Plantel.rpt",
                          "usr/share/nidoteca/Listagens/rptArvoreGene.rpt", "usr/share/nidoteca/HELP/index.html",
                          "usr/share/applications/org.nidoteca.Nidoteca.desktop",
                          "usr/share/metainfo/org.nidoteca.Nidoteca.metainfo.xml",
                          "usr/share/icons/hicolor/scalable/apps/org.nidoteca.Nidoteca.svg",
                          "usr/share/icons/hicolor/16x16/apps/org.nidoteca.Nidoteca.png",
                          "usr/share/icons/hicolor/48x48/apps/org.nidoteca.Nidoteca.png",
                          "usr/share/icons/hicolor/256x256/apps/org.nidoteca.Nidoteca.png",
                          "usr/share/man/man1/nidoteca-admin.1.gz", "usr/share/man/man1/nidoteca.1.gz",
                          "usr/share/nidoteca/HELP/en/index.html", "usr/share/nidoteca/HELP/es/index.html",
                          "usr/share/nidoteca/Listagens/en/Plantel.rpt", "usr/share/nidoteca/Listagens/es/Plantel.rpt",
                          "usr/share/man/en/man1/nidoteca.1.gz", "usr/share/man/en/man1/nidoteca-admin.1.gz",
                          "usr/share/man/es/man1/nidoteca.1.gz", "usr/share/man/es/man1/nidoteca-admin.1.gz"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void PackageTest::installedFiles()
{
    QFETCH(QString, file);
    // An empty file counts as missing: an install rule that creates the name without the content
    // must not pass.
    const QFileInfo info(root(file));
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(file));
    if (file.contains(QLatin1String("/bin/")))
        QVERIFY(info.isExecutable());
    // An icon of its size, not one picture copied to every folder.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("/(\\d+)x\\1/")).match(file);
    // The back reference asks for the same number twice: ".../48x48/apps/..." captures 48 and the
    // picture must be 48 pixels wide. The scalable icon and files outside the icon folders do not
    // match and skip this. A picture that cannot be read has width 0 and fails.
    if (size.hasMatch())
        QCOMPARE(QImage(info.filePath()).width(), size.captured(1).toInt());
}

void PackageTest::validators()
{
    // Looks for both tools first, so a machine without one of them reports the tool's name instead
    // of a process that did not finish.
    for (const char* tool : {"desktop-file-validate", "appstreamcli"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const Run desktop = run(QStringLiteral("desktop-file-validate"),
                            {root(QStringLiteral("usr/share/applications/") + kAppId + QStringLiteral(".desktop"))}, env);
    // Anything on standard output fails the test, even with exit code 0, so remarks about the
    // entry count as well as errors.
    QVERIFY2(desktop.code == 0 && desktop.out.trimmed().isEmpty(), qPrintable(desktop.out + desktop.err));
    // Without network access the result depends on the metadata file alone and not on whether its
    // links can be reached at that moment.
    const Run appstream = run(QStringLiteral("appstreamcli"),
                              {QStringLiteral("validate"), QStringLiteral("--no-net"),
                               root(QStringLiteral("usr/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"))},
                              env);
    QVERIFY2(appstream.code == 0, qPrintable(appstream.out + appstream.err));
}

void PackageTest::translationsInstalled_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Spanish") << QStringLiteral("es");
}

// Every page of the manual and every template has its translation, and every
// link of a translated page leads to a page of the manual or an anchor of its own.
void PackageTest::translationsInstalled()
{
    QFETCH(QString, language);
    const QDir help(root(QStringLiteral("usr/share/nidoteca/HELP")));
    const QDir templates(root(QStringLiteral("usr/share/nidoteca/Listagens")));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    QVERIFY(pages.size() > 10);
    QCOMPARE(QDir(help.filePath(language)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), pages);
    const QStringList reports = templates.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
    QCOMPARE(QDir(templates.filePath(language)).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name), reports);

    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString& page : pages) {
        QFile f(help.filePath(language + QLatin1Char('/') + page));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY2(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language)), qPrintable(page));
        for (auto m = href.globalMatch(text); m.hasNext();) {
            const QString link = m.next().captured(1);
            if (link.startsWith(QLatin1String("http")) || link.startsWith(QLatin1String("mailto:")))
                continue;
            const QString target = link.section(QLatin1Char('#'), 0, 0);
            const QString anchor = link.section(QLatin1Char('#'), 1);
            QVERIFY2(target.isEmpty() || pages.contains(target), qPrintable(page + QStringLiteral(": ") + link));
            if (anchor.isEmpty())
                continue;
            QFile linked(help.filePath(language + QLatin1Char('/') + (target.isEmpty() ? page : target)));
            QVERIFY(linked.open(QIODevice::ReadOnly));
            QVERIFY2(QString::fromUtf8(linked.readAll()).contains(QStringLiteral("id=\"%1\"").arg(anchor)),
                     qPrintable(page + QStringLiteral(": ") + link));
        }
    }
}

// The desktop entry and the AppStream file say in English and Spanish all
// they say in Portuguese.
void PackageTest::desktopFilesTranslated()
{
    QFile entry(root(QStringLiteral("usr/share/applications/") + kAppId + QStringLiteral(".desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QHash<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    for (const QString& key : {QStringLiteral("Name"), QStringLiteral("GenericName"), QStringLiteral("Comment"),
                               QStringLiteral("Keywords")})
        for (const char* language : {"pt", "en", "es"}) {
            const QString translated = key + QStringLiteral("[%1]").arg(QLatin1String(language));
            QVERIFY2(!keys.value(translated).isEmpty(), qPrintable(translated));
        }
    QVERIFY(keys.value(QStringLiteral("GenericName[es]")) != keys.value(QStringLiteral("GenericName[pt]")));
    QVERIFY(keys.value(QStringLiteral("Comment[es]")) != keys.value(QStringLiteral("Comment")));

    QFile metainfo(root(QStringLiteral("usr/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    const qsizetype portuguese = xml.count(QStringLiteral("xml:lang=\"pt\""));
    QVERIFY(portuguese > 5);
    QCOMPARE(xml.count(QStringLiteral("xml:lang=\"es\"")), portuguese);
}

void PackageTest::startedFromDesktopEntry()
{
    // A desktop entry has the group and key layout of an INI file, so QSettings can read it with
    // keys such as "Desktop Entry/Exec".
    const QSettings entry(root(QStringLiteral("usr/share/applications/") + kAppId + QStringLiteral(".desktop")),
                          QSettings::IniFormat);
    const QStringList exec = entry.value(QStringLiteral("Desktop Entry/Exec")).toString().split(QLatin1Char(' '));
    // "nidoteca %f" splits into the command and the placeholder for the file to open. value(1)
    // gives an empty text when there is no second word, and because this comparison ends the test
    // on failure, the list is known to have a first word below.
    QCOMPARE(exec.value(1), QStringLiteral("%f"));
    // The command as the desktop finds it, on the installed PATH.
    const QString program = QStandardPaths::findExecutable(exec.first(), {root(QStringLiteral("usr/bin"))});
    QVERIFY2(!program.isEmpty(), qPrintable(exec.first()));
    // The entry holds the icon's theme name without folder or ending; the 48x48 picture of that
    // name must be among the installed files.
    const QString icon = entry.value(QStringLiteral("Desktop Entry/Icon")).toString();
    QVERIFY(QFileInfo::exists(root(QStringLiteral("usr/share/icons/hicolor/48x48/apps/%1.png").arg(icon))));

    const QString fresh = home(QStringLiteral("primeiro"));
    QDir().mkpath(fresh);
    QProcessEnvironment env = freshEnvironment(fresh);
    // Lets the program open its windows without a screen. It must be added here because
    // freshEnvironment removes the platform and display variables.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Taken before the start and compared after the end, to show that the program writes nothing
    // beside its own executable.
    const QStringList before = entries(root(QStringLiteral("usr/bin")));
    QProcess nidoteca;
    nidoteca.setProcessEnvironment(env);
    nidoteca.setWorkingDirectory(fresh);
    // No arguments, as when the program is chosen from a menu and there is no file to put in place
    // of %f.
    nidoteca.start(program, {});
    QVERIFY(nidoteca.waitForStarted());
    const QString data = fresh + QStringLiteral("/.local/share/Nidoteca");
    const QString database = data + QStringLiteral("/nidoteca.db");
    // The lock beside the database says the program has it open.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(database + QStringLiteral(".lock")), 60000);
    // A program that takes the lock and then stops with an error would pass the wait above; half a
    // second later it must still be running.
    QTest::qWait(500);
    QCOMPARE(nidoteca.state(), QProcess::Running);
    nidoteca.terminate();
    // Waits for the end, by default up to thirty seconds, before the files are examined and the
    // administration tool opens the same database.
    nidoteca.waitForFinished();

    // Qt also reports separate bits for the current user. kMode leaves them out, so that the
    // folder compares as plain 0700 and the database in the next line as 0600.
    QCOMPARE(QFileInfo(data).permissions() & kMode, kOwnerFolder);
    QCOMPARE(QFileInfo(database).permissions() & kMode, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(entries(root(QStringLiteral("usr/bin"))), before);
    // The first start also has to write the data source, and its DBQ entry must name the very
    // database that was just created.
    const QSettings sources(fresh + QStringLiteral("/.config/Nidoteca/datasources.ini"), QSettings::IniFormat);
    QCOMPARE(sources.value(QStringLiteral("Nidoteca/DBQ")).toString(), database);
    // The database is complete: tables and reference rows.
    const Run check = run(root(QStringLiteral("usr/bin/nidoteca-admin")), {QStringLiteral("check"), database}, env);
    QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
}

void PackageTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("platform"); // empty: no display at all
    QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("Nidoteca " NIDOTECA_VERSION "\n") << ""
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Uso: nidoteca [--lang pt|en|es] [FICHEIRO.db]" << "" << "";
    QTest::newRow("help after a Qt option") << QStringList{"-style", "fusion", "-h"} << 0 << "Uso: nidoteca [--lang pt|en|es] [FICHEIRO.db]"
                                            << "" << "";
    QTest::newRow("unknown option") << QStringList{"--depressa"} << 2 << ""
                                    << "nidoteca: opção desconhecida: --depressa" << "offscreen";
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << 2 << ""
                                      << "nidoteca: idioma desconhecido: \"fr\" (aceites: pt, en, es)" << "offscreen";
    QTest::newRow("language missing") << QStringList{"--lang"} << 2 << ""
                                      << "nidoteca: falta o idioma depois de --lang (aceites: pt, en, es)" << "offscreen";
}

void PackageTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, platform);
    // All rows share this home. That works because no row may create the data folder, which the
    // last check demands after each of them.
    const QString fresh = home(QStringLiteral("linha"));
    QDir().mkpath(fresh);
    QProcessEnvironment env = freshEnvironment(fresh);
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const Run r = run(root(QStringLiteral("usr/bin/nidoteca")), arguments, env);
    QCOMPARE(r.code, code);
    // With an expected text the output must begin with it, so the rest of a long help may change;
    // without one there must be no output.
    QVERIFY2(out.isEmpty() ? r.out.isEmpty() : r.out.startsWith(out), qPrintable(r.out));
    QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.startsWith(err), qPrintable(r.err));
    // Asking for help or mistyping an option must not leave a data folder behind, as a normal
    // start would.
    QVERIFY(!QFileInfo::exists(fresh + QStringLiteral("/.local/share/Nidoteca")));
}

void PackageTest::adminWhereAndRestore()
{
    const QString fresh = home(QStringLiteral("admin"));
    QDir().mkpath(fresh);
    const QProcessEnvironment env = freshEnvironment(fresh);
    const QString admin = root(QStringLiteral("usr/bin/nidoteca-admin"));
    const QString data = fresh + QStringLiteral("/.local/share/Nidoteca");

    // Asked before any database exists: the tool must name the place where it will be and must say
    // that it is not there yet.
    const Run where = run(admin, {QStringLiteral("where")}, env);
    QCOMPARE(where.code, 0);
    QVERIFY2(where.out.startsWith(QStringLiteral("Modo: instalado")), qPrintable(where.out));
    // The line breaks after the two installed folders are part of the search, so the path must end
    // its line there with no remark behind it.
    for (const QString& shown : {data + QStringLiteral("/nidoteca.db  (ainda não existe)"),
                                 data + QStringLiteral("/Listagens  (as do utilizador, procuradas primeiro)"),
                                 root(QStringLiteral("usr/share/nidoteca/Listagens")) + QLatin1Char('\n'),
                                 root(QStringLiteral("usr/share/nidoteca/HELP")) + QLatin1Char('\n')})
        QVERIFY2(where.out.contains(shown), qPrintable(shown + QStringLiteral(" in:\n") + where.out));

    // A portable folder's database, brought into the data folder.
    const QString portable = home(QStringLiteral("portatil.db"));
    DemoData::Options o;
    // Twenty-five birds and one season make a small but filled database, enough for restore and
    // check to work on real rows.
    o.birds = 25;
    o.seasons = 1;
    DemoData::populate(Schema::createDatabase(portable, QStringLiteral("tarwe4817")), o);
    // Taken after filling and before restoring, so the later comparison covers exactly what
    // restore does to its source.
    const QByteArray original = digest(portable);
    // Named as "where" shows it, before the program has ever started.
    const Run restore = run(admin, {QStringLiteral("restore"), portable, data + QStringLiteral("/nidoteca.db")}, env);
    QVERIFY2(restore.code == 0, qPrintable(restore.out + restore.err));
    QVERIFY(QFileInfo(data).isDir());
    QCOMPARE(QFileInfo(data).permissions() & kMode, kOwnerFolder);
    QCOMPARE(digest(portable), original);
    const Run check = run(admin, {QStringLiteral("check"), data + QStringLiteral("/nidoteca.db")}, env);
    QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
    // The line break directly after the path shows that the remark is gone: the first call printed
    // "  (ainda não existe)" in that place.
    QVERIFY(run(admin, {QStringLiteral("where")}, env).out.contains(data + QStringLiteral("/nidoteca.db\n")));
}

void PackageTest::manualPages_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("folder"); // under usr/share/man
    QTest::addColumn<QStringList>("headings"); // synopsis, commands, exit status
    const QStringList pt{QStringLiteral("SINOPSE"), QStringLiteral("COMANDOS"), QStringLiteral("ESTADO DE SAÍDA")};
    const QStringList en{QStringLiteral("SYNOPSIS"), QStringLiteral("COMMANDS"), QStringLiteral("EXIT STATUS")};
    const QStringList es{QStringLiteral("SINOPSIS"), QStringLiteral("ÓRDENES"), QStringLiteral("ESTADO DE SALIDA")};
    for (const char* tool : {"nidoteca", "nidoteca-admin"}) {
        QTest::addRow("%s", tool) << QString::fromLatin1(tool) << QStringLiteral("man1") << pt;
        QTest::addRow("%s English", tool) << QString::fromLatin1(tool) << QStringLiteral("en/man1") << en;
        QTest::addRow("%s Spanish", tool) << QString::fromLatin1(tool) << QStringLiteral("es/man1") << es;
    }
}

// The installed manual page against the installed tool's own help: its
// version, every command, every option and every exit code the help names.
void PackageTest::manualPages()
{
    QFETCH(QString, tool);
    QFETCH(QString, folder);
    QFETCH(QStringList, headings);
    const QString fresh = home(QStringLiteral("manual"));
    QDir().mkpath(fresh);
    const QProcessEnvironment env = freshEnvironment(fresh);
    const QString program = root(QStringLiteral("usr/bin/") + tool);
    const Run help = run(program, {QStringLiteral("--help")}, env);
    QCOMPARE(help.code, 0);
    QVERIFY(!help.out.isEmpty());
    const Run version = run(program, {QStringLiteral("--version")}, env);
    QCOMPARE(version.code, 0);
    const Run page = run(QStringLiteral("gzip"),
                         {QStringLiteral("-dc"), root(QStringLiteral("usr/share/man/%1/%2.1.gz").arg(folder, tool))},
                         env);
    QVERIFY2(page.code == 0, qPrintable(page.err));
    // The page as its reader sees the words: hyphens and fonts unescaped.
    QString text = page.out;
    text.replace(QStringLiteral("\\-"), QStringLiteral("-")).remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    QHash<QString, QString> sections;
    for (const QString& part : text.split(QStringLiteral("\n.SH ")))
        sections.insert(part.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('"')), part);

    QCOMPARE(version.out, (tool == QLatin1String("nidoteca") ? QStringLiteral("Nidoteca") : tool)
                              + QStringLiteral(" " NIDOTECA_VERSION "\n"));
    QVERIFY2(text.startsWith(QStringLiteral(".TH ")) && text.section(QLatin1Char('\n'), 0, 0).contains(
                 QStringLiteral("\"Nidoteca " NIDOTECA_VERSION "\"")),
             qPrintable(text.section(QLatin1Char('\n'), 0, 0)));

    const QRegularExpression command(QStringLiteral("^  ") + QRegularExpression::escape(tool) + QStringLiteral(" ([a-z][a-z-]*)"),
                                     QRegularExpression::MultilineOption);
    for (auto m = command.globalMatch(help.out); m.hasNext();) {
        const QString name = m.next().captured(1);
        QVERIFY2(sections.value(headings.at(0)).contains(QStringLiteral(".B %1 %2\n").arg(tool, name)),
                 qPrintable(name + QStringLiteral(" not in the synopsis")));
        const QRegularExpression described(QStringLiteral("\\.TP\\n\\.B[IR]? +\"?") + QRegularExpression::escape(name)
                                           + QStringLiteral("[ \"\\n]"));
        QVERIFY2(described.match(sections.value(headings.at(1))).hasMatch(),
                 qPrintable(name + QStringLiteral(" not described")));
    }
    const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[|(,])(--?[a-z][a-z-]*)"));
    for (auto m = option.globalMatch(help.out); m.hasNext();) {
        const QString name = m.next().captured(1);
        QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" not in the manual page")));
    }
    const QString exitCodes = help.out.section(QStringLiteral("Estado de saída:\n"), 1);
    const QRegularExpression exitCode(QStringLiteral("^  (\\d)  "), QRegularExpression::MultilineOption);
    for (auto m = exitCode.globalMatch(exitCodes); m.hasNext();) {
        const QString code = m.next().captured(1);
        QVERIFY2(sections.value(headings.at(2)).contains(QStringLiteral(".TP\n.B %1\n").arg(code)),
                 qPrintable(QStringLiteral("exit code ") + code + QStringLiteral(" not in the manual page")));
    }
    if (tool == QLatin1String("nidoteca-admin"))
        QVERIFY(!exitCodes.isEmpty());
}

// The package's licence in Debian's machine-readable format, naming the licence
// of every library the installed executables link, and its changelog.
void PackageTest::copyrightAndChangelog()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString doc = root(QStringLiteral("usr/share/doc/nidoteca/"));
    QFile file(doc + QStringLiteral("copyright"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString copyright = QString::fromUtf8(file.readAll());
    QVERIFY(copyright.startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    QVERIFY(copyright.contains(QStringLiteral("\nFiles: *\nCopyright: ")));
    QVERIFY(QRegularExpression(QStringLiteral("\\nFiles: \\*\\nCopyright: [^\\n]+\\nLicense: GPL-3\\+\\n"))
                .match(copyright)
                .hasMatch());
    // Every short licence name a paragraph uses has its text.
    const QRegularExpression used(QStringLiteral("^Files: .*\\n(?:(?:Copyright:| ).*\\n)*License: (\\S+)\\n"),
                                  QRegularExpression::MultilineOption);
    for (auto m = used.globalMatch(copyright); m.hasNext();) {
        const QString licence = m.next().captured(1);
        // The text stands in a paragraph of its own: an empty line, the same short name, then a
        // line indented by one space. The licence line inside a "Files:" paragraph has no empty
        // line before it and does not count.
        QVERIFY2(copyright.contains(QStringLiteral("\n\nLicense: ") + licence + QStringLiteral("\n ")), qPrintable(licence));
    }
    for (const char* program : {"usr/bin/nidoteca", "usr/bin/nidoteca-admin"}) {
        // Reads the dynamic section, which lists the libraries that the executable names itself,
        // not those that its libraries bring along.
        const Run linked = run(QStringLiteral("readelf"), {QStringLiteral("-d"), root(QString::fromLatin1(program))}, env);
        QCOMPARE(linked.code, 0);
        const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[([^\\]]+)\\]"));
        // Counts in the loop header, so the skipped sanitizer runtimes are counted too. The check
        // after the loop fails when no line matched, which would otherwise look like success.
        int libraries = 0;
        for (auto m = needed.globalMatch(linked.out); m.hasNext(); ++libraries) {
            const QString library = m.next().captured(1);
            // The sanitizer build links the sanitizers' runtimes, which no package ships.
            if (library.startsWith(QLatin1String("libasan.")) || library.startsWith(QLatin1String("libubsan.")))
                continue;
            // The file name as linked, version number included, must appear in the text, so a
            // library that moves to a new number needs its entry adjusted.
            QVERIFY2(copyright.contains(library), qPrintable(library + QStringLiteral(" has no licence in the copyright file")));
        }
        QVERIFY(libraries > 0);
    }

    const Run changelog = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), doc + QStringLiteral("changelog.gz")}, env);
    QCOMPARE(changelog.code, 0);
    // Its newest entry is this version's.
    QVERIFY2(changelog.out.startsWith(QStringLiteral("nidoteca (" NIDOTECA_VERSION ") ")), qPrintable(changelog.out));
    // The closing line of a changelog entry: a space, two hyphens, name and address, then exactly
    // two spaces before the weekday and a numeric time zone at the end.
    QVERIFY(QRegularExpression(QStringLiteral("\\n -- [^<]+<[^>]+>  \\w{3}, \\d{2} \\w{3} \\d{4} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}\\n"))
                .match(changelog.out)
                .hasMatch());
}

QTEST_MAIN(PackageTest)
#include "PackageTest.moc"
