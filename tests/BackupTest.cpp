// Backups: the engine's online copy (what is still in the write-ahead log
// too), encrypted with the same password, named by date and time, the oldest
// removed beyond the setting, made when the program ends after a run that
// wrote; a restore that checks the copy, keeps what it replaces, and never
// touches a database the program has open.
#include "core/data/BackupRestore.h"
#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/IdleBackup.h"
#include "core/data/SettingsStore.h"
#include "app/frmMDI.h"
#include "app/Inicio.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <sqlite3.h>

using TestSupport::AppFixture;

using TestSupport::bytesOf;

namespace {

db::ConnectionInfo infoFor(const QString& path, bool readOnly = true)
{
    return {path, SettingsStore::DatabasePassword(), readOnly};
}

qlonglong count(const QString& path, const QString& sql)
{
    return db::Connection::open(infoFor(path))->scalar(sql).toLongLong();
}

QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << QFileInfo(p).fileName();
    return out;
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlineCopyOfAnOpenDatabase();
    void keepsTheLastOnes();
    void madeWhenTheRunWrote();
    void madeAheadWhileIdle();
    void copyAheadCheckedAgainstOtherWriters();
    void toolDoesNotWriteWhatTheProgramHolds_data();
    void toolDoesNotWriteWhatTheProgramHolds();
    void restore();
    void restoreRefusals_data();
    void restoreRefusals();
};

void BackupTest::onlineCopyOfAnOpenDatabase()
{
    AppFixture app;
    // Still in the write-ahead log, not yet in the file: a file copy would miss it.
    app.db()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
    QVERIFY(QFileInfo(app.databasePath() + QStringLiteral("-wal")).size() > 0);
    const QString file = Backups::make(infoFor(app.databasePath()), 10, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    QCOMPARE(file, app.folder() + QStringLiteral("/Backups/nidoteca_2026-03-04_05-06-07.db"));
    QCOMPARE(count(file, QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Z'")), 1);
    // One complete file, encrypted with the same password.
    QCOMPARE(QDir(app.folder() + QStringLiteral("/Backups")).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.read(16).startsWith("SQLite format 3"));
    QVERIFY_THROWS_EXCEPTION(db::Error, db::Connection::open({file, QStringLiteral("outra"), true}));
    // A second one in the same second gets a name of its own.
    const QString again = Backups::make(infoFor(app.databasePath()), 10, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    QCOMPARE(QFileInfo(again).fileName(), QStringLiteral("nidoteca_2026-03-04_05-06-07-2.db"));
    // Never over the database itself.
    QVERIFY_THROWS_EXCEPTION(db::Error, Backups::copy(infoFor(app.databasePath()), app.databasePath() + QStringLiteral("-wal")));
}

void BackupTest::keepsTheLastOnes()
{
    AppFixture app;
    const QDateTime start(QDate(2026, 1, 1), QTime(10, 0));
    QDir().mkpath(app.folder() + QStringLiteral("/Backups"));
    QFile other(app.folder() + QStringLiteral("/Backups/notas.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    for (int i = 0; i < 12; ++i)
        Backups::make(infoFor(app.databasePath()), 10, start.addDays(i));
    const QStringList kept = Backups::list(app.databasePath());
    QCOMPARE(kept.size(), 10);
    QCOMPARE(QFileInfo(kept.first()).fileName(), QStringLiteral("nidoteca_2026-01-03_10-00-00.db"));
    QCOMPARE(QFileInfo(kept.last()).fileName(), QStringLiteral("nidoteca_2026-01-12_10-00-00.db"));
    QVERIFY(other.exists());
    // The setting decides how many.
    QSettings(SettingsStore::configFile(), QSettings::IniFormat).setValue(QStringLiteral("Backups/Keep"), 3);
    QCOMPARE(SettingsStore::BackupsToKeep(), 3);
    Backups::make(infoFor(app.databasePath()), SettingsStore::BackupsToKeep(), start.addDays(20));
    QCOMPARE(names(Backups::list(app.databasePath())),
             (QStringList{"nidoteca_2026-01-11_10-00-00.db", "nidoteca_2026-01-12_10-00-00.db", "nidoteca_2026-01-21_10-00-00.db"}));
}

void BackupTest::madeWhenTheRunWrote()
{
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    TestSupport::MessageRecorder messages;
    const QString backups = app.folder() + QStringLiteral("/Backups");

    // A run that only read: nothing to keep.
    Inicio::Main();
    DbConnection::get()->scalar(QStringLiteral("SELECT count(*) FROM Passaros"));
    frmMDI::instance()->close();
    Inicio::End();
    QVERIFY(Backups::list(app.databasePath()).isEmpty());

    // A run that wrote, through a connection of its own as screens do.
    Inicio::Main();
    db::Connection::open(DbConnection::info())->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
    frmMDI::instance()->close();
    Inicio::End();
    const QStringList made = Backups::list(app.databasePath());
    QCOMPARE(made.size(), 1);
    QVERIFY(made.first().startsWith(backups + QStringLiteral("/nidoteca_")));
    QCOMPARE(count(made.first(), QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Z'")), 1);
    QVERIFY(messages.messages.isEmpty());
}

// A second without writes, and the copy of the close is made ahead: the close
// only puts it in place. A write after it makes the close copy anew.
void BackupTest::madeAheadWhileIdle()
{
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    QSettings(SettingsStore::configFile(), QSettings::IniFormat).setValue(QStringLiteral("Backups/IdleSeconds"), 1);
    const QString backups = app.folder() + QStringLiteral("/Backups");
    const auto partials = [&] { return QDir(backups).entryList({QStringLiteral("*.parcial-*")}, QDir::Files); };

    Inicio::Main();
    auto* ahead = qApp->findChild<IdleBackup*>();
    QVERIFY(ahead);
    QSignalSpy copied(ahead, &IdleBackup::copiedAhead);
    db::Connection::open(DbConnection::info())->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
    QVERIFY(copied.wait(20000));
    QCOMPARE(Backups::list(app.databasePath()), QStringList{});
    const QStringList waiting = partials().filter(QRegularExpression(QStringLiteral("\\.parcial-[0-9a-f]{6}$")));
    QCOMPARE(waiting.size(), 1);
    frmMDI::instance()->close();
    Inicio::End();
    QCOMPARE(names(Backups::list(app.databasePath())), QStringList{waiting.first().section(QStringLiteral(".parcial-"), 0, 0)});
    QCOMPARE(count(Backups::list(app.databasePath()).first(), QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Z'")), 1);
    QCOMPARE(partials(), QStringList{});

    // Written after the copy was made: that copy is dropped for a new one.
    Inicio::Main();
    ahead = qApp->findChild<IdleBackup*>();
    QSignalSpy again(ahead, &IdleBackup::copiedAhead);
    db::Connection::open(DbConnection::info())->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Y', 'Outro')"));
    QVERIFY(again.wait(20000));
    db::Connection::open(DbConnection::info())->execute(QStringLiteral("INSERT INTO Sexo VALUES ('X', 'Outro')"));
    frmMDI::instance()->close();
    Inicio::End();
    const QStringList made = Backups::list(app.databasePath());
    QCOMPARE(made.size(), 2);
    QCOMPARE(count(made.last(), QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo IN ('Y', 'X')")), 2);
    QCOMPARE(partials(), QStringList{});
}

// Another program writes the database after the copy was made ahead (the
// engine's own connection here, which this process does not count): the copy
// is stale, and the close's backup holds what it wrote.
void BackupTest::copyAheadCheckedAgainstOtherWriters()
{
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    QSettings(SettingsStore::configFile(), QSettings::IniFormat).setValue(QStringLiteral("Backups/IdleSeconds"), 1);

    Inicio::Main();
    auto* ahead = qApp->findChild<IdleBackup*>();
    QVERIFY(ahead);
    QSignalSpy copied(ahead, &IdleBackup::copiedAhead);
    db::Connection::open(DbConnection::info())->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
    QVERIFY(copied.wait(20000));

    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(app.databasePath()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const QByteArray key = SettingsStore::DatabasePassword().toUtf8();
    sqlite3_key(other, key.constData(), int(key.size()));
    QCOMPARE(sqlite3_exec(other, "INSERT INTO Sexo VALUES ('W', 'Outro')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    frmMDI::instance()->close();
    Inicio::End();
    const QStringList made = Backups::list(app.databasePath());
    QCOMPARE(made.size(), 1);
    QCOMPARE(count(made.first(), QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo IN ('Z', 'W')")), 2);
    QCOMPARE(QDir(app.folder() + QStringLiteral("/Backups")).entryList({QStringLiteral("*.parcial-*")}, QDir::Files),
             QStringList{});
}

// The tool's writing commands leave a database the program has open alone,
// as restore does: the program's backup at the close would not hold them.
void BackupTest::toolDoesNotWriteWhatTheProgramHolds_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("import-birds") << "import-birds";
    QTest::newRow("upgrade") << "upgrade";
}

void BackupTest::toolDoesNotWriteWhatTheProgramHolds()
{
    QFETCH(QString, command);
    AppFixture app;
    const QString csv = app.folder() + QStringLiteral("/aves.csv");
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Identificação;Espécie;Raça;Sexo;Estado\nNOVA-1;Canário;Cria;M;N\n");
    f.close();
    QStringList args{command, app.databasePath()};
    if (command == QLatin1String("import-birds"))
        args << csv << QStringLiteral("--criar");
    app.db()->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray before = bytesOf(app.databasePath());
    const auto refused = TestSupport::runAdmin(args);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("está aberta no Nidoteca")), qPrintable(refused.err));
    QCOMPARE(bytesOf(app.databasePath()), before);
    QVERIFY(!QFile::exists(app.databasePath() + QStringLiteral("-wal"))
            || QFileInfo(app.databasePath() + QStringLiteral("-wal")).size() == 0);
    DbConnection::Close();
    const auto done = TestSupport::runAdmin(args);
    QVERIFY2(done.exitCode == 0, qPrintable(done.err));
}

void BackupTest::restore()
{
    AppFixture app;
    const QString path = app.databasePath();
    const QString copy = Backups::make(infoFor(path), 0);
    app.db()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));

    // Open in the program: refused, and the database is not touched.
    app.db()->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray before = bytesOf(path);
    try {
        BackupRestore::restore(copy, infoFor(path, false));
        QFAIL("a database the program has open must not be replaced");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("está aberta no Nidoteca")), qPrintable(e.description()));
    }
    QCOMPARE(bytesOf(path), before);

    DbConnection::Close();
    const QString kept = BackupRestore::restore(copy, infoFor(path, false));
    QCOMPARE(count(path, QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Z'")), 0);
    // What it replaced is a backup of its own.
    QVERIFY(Backups::list(path).contains(kept));
    QCOMPARE(count(kept, QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Z'")), 1);

    // A database that does not even open is kept as it was, moved aside.
    QFile::remove(path);
    QFile junk(path);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const QByteArray junkBytes = bytesOf(path);
    const QString aside = BackupRestore::restore(copy, infoFor(path, false));
    QCOMPARE(bytesOf(aside), junkBytes);
    QCOMPARE(count(path, QStringLiteral("SELECT count(*) FROM Sexo")), 3);
}

void BackupTest::restoreRefusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");
    QTest::newRow("empty copy") << "empty" << "a base de dados está vazia";
    QTest::newRow("not a database") << "foreign" << "file is encrypted or is not a database";
    QTest::newRow("other password") << "password" << "file is encrypted or is not a database";
    QTest::newRow("tables missing") << "tables" << "falta a tabela Premios";
    QTest::newRow("the database itself") << "itself" << "é a própria base de dados";
}

void BackupTest::restoreRefusals()
{
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    AppFixture app;
    const QString path = app.databasePath();
    QString copy = app.folder() + QStringLiteral("/copia.db");
    if (fault == QLatin1String("empty") || fault == QLatin1String("foreign")) {
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (fault == QLatin1String("foreign"))
            f.write(QByteArray(8192, 'x'));
    } else if (fault == QLatin1String("password") || fault == QLatin1String("tables")) {
        Backups::copy(infoFor(path), copy);
        auto c = db::Connection::open(infoFor(copy, false));
        if (fault == QLatin1String("password"))
            c->execute(QStringLiteral("PRAGMA rekey = 'outra'"));
        else
            c->execute(QStringLiteral("DROP TABLE Premios"));
    } else {
        copy = path;
    }
    DbConnection::Close();
    const QByteArray before = bytesOf(path);
    try {
        BackupRestore::restore(copy, infoFor(path, false));
        QFAIL("the copy must be refused");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(cause), qPrintable(e.description()));
    }
    QCOMPARE(bytesOf(path), before);
    QVERIFY(Backups::list(path).isEmpty());
}

QTEST_MAIN(BackupTest)
#include "BackupTest.moc"
