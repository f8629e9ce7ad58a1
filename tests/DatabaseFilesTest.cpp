// The files around the database: backups rotated by age without ever losing
// the one just written, a restore that finds the program's file under any
// name, a check that never writes, leftovers of interrupted writes removed,
// files no more open to others than the database, backups whose schema is
// checked whole, and no backup of a file without tables.
#include "TestSupport.h"

#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DbConnection.h"
#include "core/data/NewDatabase.h"
#include "core/data/SettingsStore.h"
#include "app/frmMDI.h"
#include "app/Inicio.h"

#include <QDir>
#include <QRegularExpression>
#include <QCryptographicHash>
#include <QLockFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::AppFixture;
using TestSupport::runAdmin;

using TestSupport::bytesOf;

namespace {

db::ConnectionInfo infoFor(const QString& path, bool readOnly = true)
{
    return {path, SettingsStore::DatabasePassword(), readOnly};
}

int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << QFileInfo(p).fileName();
    return out;
}

QStringList partials(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.parcial-*")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void touch(const QString& path, const QByteArray& bytes = "x", const QDateTime& modified = {})
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    if (modified.isValid())
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// A run of the program that writes something, then closes (and backs up).
void runProgramThatWrites()
{
    Inicio::Main();
    db::Connection::open(DbConnection::info())->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
    frmMDI::instance()->close();
    Inicio::End();
}

// Beside `database`, a copy of it whose write-ahead log holds a committed
// change the copy's own file lacks: what writing through a second name leaves.
QString copyWithStrayLog(const AppFixture& app)
{
    DbConnection::Close();
    const QString copy = app.folder() + QStringLiteral("/outra.db");
    QFile::copy(app.databasePath(), copy);
    auto c = db::Connection::open(infoFor(app.databasePath(), false));
    c->execute(QStringLiteral("INSERT INTO Sexo VALUES ('W', 'Perdido')"));
    QFile::copy(app.databasePath() + QStringLiteral("-wal"), copy + QStringLiteral("-wal"));
    c.reset();
    return copy;
}

} // namespace

class DatabaseFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rotationKeepsWhatItWrote();
    void restoreFindsTheProgramsFile_data();
    void restoreFindsTheProgramsFile();
    void checkNeverWrites();
    void leftoversRemoved_data();
    void leftoversRemoved();
    void filesAreTheOwnersOnly();
    void schemaCheckedWhole_data();
    void schemaCheckedWhole();
    void noBackupOfAFileWithoutTables_data();
    void noBackupOfAFileWithoutTables();
    void damagedBackupInOneLine();
};

// Ten backups named in 2099 (a clock that was wrong) are older than the one
// a close writes: the oldest of them goes, never the new one.
void DatabaseFilesTest::rotationKeepsWhatItWrote()
{
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    const QString folder = Backups::folderFor(app.databasePath());
    QVERIFY(QDir().mkpath(folder));
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    QStringList future;
    for (int i = 0; i < 10; ++i) {
        future << QStringLiteral("nidoteca_2099-01-%1_00-00-00.db").arg(i + 1, 2, 10, QLatin1Char('0'));
        touch(QDir(folder).filePath(future.last()), "x", yesterday.addSecs(i * 60));
    }
    for (int i = 0; i < 10; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("backup named in the future")));
    runProgramThatWrites();
    const QStringList kept = names(Backups::list(app.databasePath()));
    QCOMPARE(kept.size(), 10);
    QCOMPARE(kept.mid(0, 9), future.mid(1));
    QVERIFY2(!kept.last().startsWith(QStringLiteral("nidoteca_2099")), qPrintable(kept.last()));
    QCOMPARE(db::Connection::open(infoFor(Backups::list(app.databasePath()).last()))
                 ->scalar(QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Z'")),
             QVariant(1LL));
}

void DatabaseFilesTest::restoreFindsTheProgramsFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("programRuns");
    QTest::addColumn<QString>("said");
    QTest::newRow("a hard link, the program running") << "hard" << true << "tem mais do que um nome";
    QTest::newRow("a hard link, the program closed") << "hard" << false << "tem mais do que um nome";
    QTest::newRow("a symbolic link, the program running") << "symbolic" << true << "está aberta no Nidoteca";
    QTest::newRow("a log no program holds") << "stray" << false << "alterações por gravar";
}

// Whatever the name, the program's database is never written behind its back,
// and a log that is not the file's own is never replayed into it.
void DatabaseFilesTest::restoreFindsTheProgramsFile()
{
    QFETCH(QString, target);
    QFETCH(bool, programRuns);
    QFETCH(QString, said);
    AppFixture app;
    const QString backup = Backups::make(infoFor(app.databasePath()), 0);
    app.db()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
    QString path = app.folder() + QStringLiteral("/outra.db");
    if (target == QLatin1String("hard"))
        QVERIFY(::link(QFile::encodeName(app.databasePath()).constData(), QFile::encodeName(path).constData()) == 0);
    else if (target == QLatin1String("symbolic"))
        QVERIFY(QFile::link(app.databasePath(), path));
    else
        path = copyWithStrayLog(app);
    if (!programRuns)
        DbConnection::Close();
    const QByteArray before = bytesOf(path);
    const TestSupport::AdminRun r = runAdmin({QStringLiteral("restore"), backup, path});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QCOMPARE(bytesOf(path), before);
    // Nothing was written under the other name either.
    if (target != QLatin1String("stray"))
        QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
    QCOMPARE(Backups::list(app.databasePath()), QStringList{backup});
    DbConnection::Close();
    QCOMPARE(db::Connection::open(infoFor(app.databasePath()))->scalar(QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Z'")),
             QVariant(1LL));
}

// A log beside the file that no program holds is neither read nor written in.
void DatabaseFilesTest::checkNeverWrites()
{
    AppFixture app;
    const QString path = copyWithStrayLog(app);
    const QByteArray file = bytesOf(path);
    const QByteArray log = bytesOf(path + QStringLiteral("-wal"));
    for (const QString& command : {QStringLiteral("check"), QStringLiteral("backup")}) {
        const TestSupport::AdminRun r = runAdmin({command, path});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2((r.out + r.err).contains(QStringLiteral("alterações por gravar no ficheiro \"%1-wal\"").arg(path)),
                 qPrintable(r.out + r.err));
        QCOMPARE(bytesOf(path), file);
        QCOMPARE(bytesOf(path + QStringLiteral("-wal")), log);
    }
    // The program's own log, while it runs, is read as usual.
    DbConnection::Open(infoFor(app.databasePath(), false));
    app.db()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
    const TestSupport::AdminRun r = runAdmin({QStringLiteral("check"), app.databasePath()});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.trimmed(), QStringLiteral("ok"));
}

void DatabaseFilesTest::leftoversRemoved_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the next backup") << "backup";
    QTest::newRow("the next start of the program") << "program";
    QTest::newRow("the next create of that file") << "create";
    QTest::newRow("the next demo of that file") << "demo";
}

// What a killed backup, restore, create or demo leaves ("<name>.parcial-…" and
// the engine's files of it) goes the next time, unless a process still
// writes it.
void DatabaseFilesTest::leftoversRemoved()
{
    QFETCH(QString, how);
    AppFixture app;
    const QString backups = Backups::folderFor(app.databasePath());
    QVERIFY(QDir().mkpath(backups));
    const QString target = how == QLatin1String("create") || how == QLatin1String("demo")
        ? app.folder() + QStringLiteral("/novo.db")
        : app.databasePath();
    const QStringList planted{target + QStringLiteral(".parcial-00a1b2"), target + QStringLiteral(".parcial-00a1b2-wal"),
                              target + QStringLiteral(".parcial-00a1b2-shm"),
                              backups + QStringLiteral("/nidoteca_2026-01-01_10-00-00.db.parcial-c3d4e5"),
                              backups + QStringLiteral("/nidoteca_2026-01-01_10-00-00.db.parcial-c3d4e5-wal")};
    for (const QString& file : planted)
        touch(file, QByteArray(4096, 'x'));
    // One still being written: its lock is held by a live process (this one).
    const QString busy = backups + QStringLiteral("/nidoteca_2026-01-02_10-00-00.db.parcial-f6a7b8");
    touch(busy);
    QLockFile held(busy + QStringLiteral(".lock"));
    QVERIFY(held.tryLock(0));
    // Another database's are not this one's.
    const QString other = app.folder() + QStringLiteral("/outra.db.parcial-0b0c0d");
    touch(other);

    if (how == QLatin1String("program")) {
        DbConnection::Close();
        Inicio::Main();
        frmMDI::instance()->close();
        Inicio::End();
    } else {
        QStringList args{how, target};
        if (how == QLatin1String("demo"))
            args = QStringList{how, QStringLiteral("--birds"), QStringLiteral("20"), target};
        const TestSupport::AdminRun r = runAdmin(args);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }
    const bool sweepsBackups = how == QLatin1String("backup") || how == QLatin1String("program");
    for (const QString& file : planted) {
        const bool goes = file.startsWith(target) || sweepsBackups;
        QVERIFY2(QFileInfo::exists(file) != goes, qPrintable(file));
    }
    QVERIFY(QFileInfo::exists(busy));
    QVERIFY(QFileInfo::exists(busy + QStringLiteral(".lock")));
    QVERIFY(QFileInfo::exists(other));
}

// Database, backups, locks and temporary files: the owner's only, whatever the
// umask; a restore leaves the database as open as it was.
void DatabaseFilesTest::filesAreTheOwnersOnly()
{
    const mode_t umaskBefore = ::umask(022);
    AppFixture app;
    const QString created = app.folder() + QStringLiteral("/criada.db");
    const QString demo = app.folder() + QStringLiteral("/demo.db");
    QCOMPARE(runAdmin({QStringLiteral("create"), created}).exitCode, 0);
    QCOMPARE(runAdmin({QStringLiteral("demo"), QStringLiteral("--birds"), QStringLiteral("20"), demo}).exitCode, 0);
    QCOMPARE(runAdmin({QStringLiteral("backup"), created}).exitCode, 0);
    const QString out = app.folder() + QStringLiteral("/copia.db");
    QCOMPARE(runAdmin({QStringLiteral("backup"), created, out}).exitCode, 0);
    const QString automatic = Backups::make(infoFor(app.databasePath()), 10);
    {
        NewDatabase making(app.folder() + QStringLiteral("/a-fazer.db"), SettingsStore::DatabasePassword());
        // The file being made, under its temporary name beside the final one, and its lock.
        const QStringList beside = QDir(app.folder()).entryList({QStringLiteral("a-fazer.db.parcial-*")}, QDir::Files);
        const QStringList made = beside.filter(QRegularExpression(QStringLiteral("^a-fazer\\.db\\.parcial-[0-9a-f]+$")));
        QCOMPARE(made.size(), 1);
        QVERIFY2(beside.contains(made.first() + QStringLiteral(".lock")), qPrintable(beside.join(u' ')));
        for (const QString& file : beside)
            QVERIFY2(modeOf(app.folder() + u'/' + file) == 0600, qPrintable(file));
    }
    for (const QString& file : {created, demo, out, Backups::list(created).value(0), automatic,
                                app.databasePath() + QStringLiteral(".lock")})
        QVERIFY2(modeOf(file) == 0600, qPrintable(QStringLiteral("%1: %2").arg(file).arg(modeOf(file), 0, 8)));
    QCOMPARE(modeOf(Backups::folderFor(created)), 0700);

    // A restore keeps the mode of what it replaces, whether it opens or not.
    QVERIFY(QFile::setPermissions(created, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QCOMPARE(runAdmin({QStringLiteral("restore"), out, created}).exitCode, 0);
    QCOMPARE(modeOf(created), 0640);
    QFile::remove(created);
    touch(created, QByteArray(4096, 'x'));
    QVERIFY(QFile::setPermissions(created, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const TestSupport::AdminRun junk = runAdmin({QStringLiteral("restore"), out, created});
    QVERIFY2(junk.exitCode == 0, qPrintable(junk.err));
    QCOMPARE(modeOf(created), 0640);
    ::umask(umaskBefore);
}

void DatabaseFilesTest::schemaCheckedWhole_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("restored");
    const QString foreignTrigger = QStringLiteral(
        "CREATE TRIGGER Limpeza AFTER INSERT ON Sexo BEGIN DELETE FROM Passaros; END");
    QTest::newRow("the unique identification index missing")
        << "DROP INDEX [idx_Passaros_Identificação]"
        << QStringList{"falta o índice idx_Passaros_Identificação da tabela Passaros"} << false;
    QTest::newRow("the identification index no longer unique")
        << "DROP INDEX [idx_Passaros_Identificação]; "
           "CREATE INDEX [idx_Passaros_Identificação] ON Passaros (Identificação COLLATE NOCASE)"
        << QStringList{"o índice idx_Passaros_Identificação da tabela Passaros não é o do esquema"} << false;
    QTest::newRow("the clutch trigger missing")
        << "DROP TRIGGER [Criações_ApagaOvos]" << QStringList{"falta o gatilho Criações_ApagaOvos da tabela Criações"}
        << false;
    QTest::newRow("the clutch trigger changed")
        << "DROP TRIGGER [Criações_ApagaOvos]; CREATE TRIGGER [Criações_ApagaOvos] AFTER DELETE ON [Criações] "
           "BEGIN DELETE FROM Passaros; END"
        << QStringList{"o gatilho Criações_ApagaOvos da tabela Criações não é o do esquema"} << false;
    QTest::newRow("a foreign trigger") << foreignTrigger
                                       << QStringList{"gatilho estranho ao esquema: Limpeza (tabela Sexo)"} << false;
    QTest::newRow("a view") << "CREATE VIEW Todas AS SELECT * FROM Passaros"
                            << QStringList{"vista estranha ao esquema: Todas"} << false;
    QTest::newRow("all three at once")
        << "DROP INDEX [idx_Passaros_Identificação]; DROP TRIGGER [Criações_ApagaOvos]; " + foreignTrigger
        << QStringList{"falta o índice idx_Passaros_Identificação da tabela Passaros",
                       "falta o gatilho Criações_ApagaOvos da tabela Criações",
                       "gatilho estranho ao esquema: Limpeza (tabela Sexo)"}
        << false;
    QTest::newRow("an index of the breeder's") << "CREATE INDEX Gaiolas_das_aves ON Passaros (Gaiola)"
                                               << QStringList{"índice estranho ao esquema: Gaiolas_das_aves (tabela Passaros)"}
                                               << true;
    QTest::newRow("the trigger written otherwise")
        << "DROP TRIGGER [Criações_ApagaOvos]; create trigger \"Criações_ApagaOvos\" after delete on \"Criações\" "
           "begin delete from \"Criações_Lin\" where \"Ninhada\"=old.\"Ninhada\"; end"
        << QStringList{} << true;
}

// `check` names every difference; `restore` refuses a backup that misses an
// index or a trigger, or brings one, or a view, of its own.
void DatabaseFilesTest::schemaCheckedWhole()
{
    QFETCH(QString, change);
    QFETCH(QStringList, said);
    QFETCH(bool, restored);
    AppFixture app;
    const QString backup = app.folder() + QStringLiteral("/copia.db");
    Backups::copy(infoFor(app.databasePath()), backup);
    db::Connection::open(infoFor(backup, false))->executeScript(change);
    DbConnection::Close();

    const TestSupport::AdminRun check = runAdmin({QStringLiteral("check"), backup});
    QCOMPARE(check.exitCode, said.isEmpty() ? 0 : 1);
    QCOMPARE(check.out.trimmed().split(QLatin1Char('\n')), QStringList{"ok"} + said);

    const QByteArray before = bytesOf(app.databasePath());
    const TestSupport::AdminRun restore = runAdmin({QStringLiteral("restore"), backup, app.databasePath()});
    QCOMPARE(restore.exitCode, restored ? 0 : 1);
    if (!restored) {
        for (const QString& line : said)
            QVERIFY2(restore.err.contains(line), qPrintable(restore.err));
        QCOMPARE(bytesOf(app.databasePath()), before);
    }
}

void DatabaseFilesTest::noBackupOfAFileWithoutTables_data()
{
    QTest::addColumn<bool>("empty");
    QTest::newRow("a file of no bytes") << true;
    QTest::newRow("a database without tables") << false;
}

// Refused with the words of `check`, and nothing joins the backups.
void DatabaseFilesTest::noBackupOfAFileWithoutTables()
{
    QFETCH(bool, empty);
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/vazia.db");
    if (empty) {
        touch(path, {});
    } else {
        auto c = db::Connection::open(infoFor(path, false), db::Connection::Mode::Create);
        c->executeScript(QStringLiteral("CREATE TABLE t (x); DROP TABLE t;"));
    }
    const TestSupport::AdminRun check = runAdmin({QStringLiteral("check"), path});
    QCOMPARE(check.exitCode, 1);
    const QString words = QStringLiteral("a base de dados está vazia: não tem nenhuma tabela");
    QVERIFY2(check.out.contains(words), qPrintable(check.out));
    const TestSupport::AdminRun backup = runAdmin({QStringLiteral("backup"), path});
    QCOMPARE(backup.exitCode, 1);
    QVERIFY2(backup.err.contains(words), qPrintable(backup.err));
    QVERIFY(!backup.out.contains(QStringLiteral("Cópia escrita")));
    QCOMPARE(Backups::list(path), QStringList{});
    QCOMPARE(partials(Backups::folderFor(path)), QStringList{});
}

// A damaged backup: the first problem and the file, on one line, not one line
// for each damaged page.
void DatabaseFilesTest::damagedBackupInOneLine()
{
    AppFixture::Options o;
    o.demo = DemoData::Options{};
    AppFixture app(o);
    const QString backup = app.folder() + QStringLiteral("/copia.db");
    Backups::copy(infoFor(app.databasePath()), backup);
    DbConnection::Close();
    {
        // Every other page of the later half, where the rows are, as a bad disk
        // would leave them; the schema at the start of the file is whole.
        QFile f(backup);
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (qint64 at = f.size() / 2; at + 1024 < f.size(); at += 2048) {
            f.seek(at + 100);
            f.write(QByteArray(200, '\0'));
        }
    }
    const QByteArray before = bytesOf(app.databasePath());
    const TestSupport::AdminRun r = runAdmin({QStringLiteral("restore"), backup, app.databasePath()});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    // The tool's own lines (the platform may add a warning of its own).
    const QStringList lines =
        r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^(?!QStandardPaths:)")));
    QVERIFY2(lines.size() == 1, qPrintable(r.err));
    QVERIFY2(lines.value(0).contains(backup) && lines.value(0).contains(QStringLiteral("está danificada: Page "))
                 && lines.value(0).contains(QStringLiteral("e mais")),
             qPrintable(r.err));
    QCOMPARE(bytesOf(app.databasePath()), before);
}

QTEST_MAIN(DatabaseFilesTest)
#include "DatabaseFilesTest.moc"
