// The database file under faults: a start on a database that cannot be opened
// says why in the status bar, another program's lock is waited for, a
// read-only file is read without leaving anything behind, a full disk is
// named, a database is never made unencrypted or left half made.
#include "core/data/AppPaths.h"
#include "core/data/Connection.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/NewDatabase.h"
#include "core/data/Schema.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"
#include "app/frmMDI.h"
#include "app/Inicio.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using TestSupport::AppFixture;

using TestSupport::bytesOf;

namespace {

// Root writes any file whatever its mode: the permission cases cannot be made.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

db::ConnectionInfo infoFor(const QString& path, bool readOnly = false)
{
    return {path, SettingsStore::DatabasePassword(), readOnly};
}

// Another program holding the database: in exclusive locking mode its first
// read takes the lock, and keeps it until it closes.
sqlite3* holdLock(const QString& path)
{
    sqlite3* other = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = SettingsStore::DatabasePassword().toUtf8();
    sqlite3_key(other, key.constData(), int(key.size()));
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; SELECT count(*) FROM Sexo", nullptr, nullptr, nullptr);
    return other;
}

// A disk that fills up on demand: the platform's files, with writes refused
// the way a full disk refuses them. The platform gives the database and its
// other files different method tables; each gets its own copy.
struct FullDisk {
    struct Methods {
        const sqlite3_io_methods* real;
        sqlite3_io_methods ours;
    };
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline Methods tables[8];
    static inline bool full = false;

    static const sqlite3_io_methods* realOf(const sqlite3_file* f)
    {
        for (const Methods& m : tables)
            if (&m.ours == f->pMethods)
                return m.real;
        return nullptr;
    }
    static int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 offset)
    {
        if (full)
            return SQLITE_IOERR_WRITE;
        return realOf(f)->xWrite(f, data, n, offset);
    }
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
    {
        const int rc = real->xOpen(real, name, f, flags, outFlags);
        if (rc != SQLITE_OK || !f->pMethods)
            return rc;
        for (Methods& m : tables) {
            if (!m.real) {
                m.real = f->pMethods;
                m.ours = *f->pMethods;
                m.ours.xWrite = &FullDisk::write;
            }
            if (m.real == f->pMethods) {
                f->pMethods = &m.ours;
                break;
            }
        }
        return rc;
    }
    static int lastError(sqlite3_vfs*, int, char*) { return full ? ENOSPC : 0; }

    FullDisk()
    {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "nidoteca-full-disk";
        vfs.xOpen = &FullDisk::open;
        vfs.xGetLastError = &FullDisk::lastError;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FullDisk()
    {
        full = false;
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }
};

QString statusBarText(frmMDI* main)
{
    auto* label = main->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_Database"));
    return label && label->isVisible() ? label->text() : QString();
}

// Log lines of the program's own category, while it lives.
struct LogCapture {
    static inline QStringList lines;
    QtMessageHandler previous;
    LogCapture()
    {
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (qstrcmp(context.category, "nidoteca") == 0)
                lines << text;
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
};

} // namespace

class DatabaseFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startOnBrokenDatabase_data();
    void startOnBrokenDatabase();
    void newerVersionIsOnlyRead();
    void lockIsWaitedFor();
    void readOnlyFile();
    void fullDiskIsNamed();
    void undecodableNameIsRefused();
    void neverUnencrypted();
    void madeUnderTemporaryName();
    void missingSchemaIsFound();
    void changesAreCounted();
};

void DatabaseFaultsTest::startOnBrokenDatabase_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << "missing" << "o ficheiro não existe";
    QTest::newRow("wrong password") << "password" << "palavra-passe errada ou o ficheiro não é uma base de dados";
    QTest::newRow("not a database") << "foreign" << "palavra-passe errada ou o ficheiro não é uma base de dados";
    QTest::newRow("empty file") << "empty" << "o ficheiro está vazio";
    QTest::newRow("read-only file") << "readonly" << "sem permissão para escrever no ficheiro";
    QTest::newRow("locked by another program") << "locked" << "o ficheiro está em uso por outro programa";
    QTest::newRow("a folder") << "folder" << "é uma pasta, não um ficheiro";
    QTest::newRow("negative schema version") << "negative"
                                             << "versão -3 do esquema inválida; reponha uma cópia de segurança";
}

void DatabaseFaultsTest::startOnBrokenDatabase()
{
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    const QString path = app.databasePath();
    sqlite3* other = nullptr;
    if (fault == QLatin1String("missing")) {
        QFile::remove(path);
    } else if (fault == QLatin1String("password")) {
        QVERIFY(SettingsStore::setDatabasePassword(QStringLiteral("outra")));
    } else if (fault == QLatin1String("foreign") || fault == QLatin1String("empty")) {
        QFile::remove(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (fault == QLatin1String("foreign"))
            f.write(QByteArray("Lista de aves\n").repeated(400));
    } else if (fault == QLatin1String("readonly")) {
        if (runningAsRoot())
            QSKIP("running as root: file modes do not stop root from writing (the admin test covers read-only files)");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (fault == QLatin1String("locked")) {
        other = holdLock(path);
    } else if (fault == QLatin1String("folder")) {
        QFile::remove(path);
        QVERIFY(QDir().mkdir(path));
    } else if (fault == QLatin1String("negative")) {
        db::Connection::open(infoFor(path))->execute(QStringLiteral("PRAGMA user_version = -3"));
    }
    const QByteArray before = bytesOf(path);

    TestSupport::MessageRecorder messages;
    LogCapture log;
    Inicio::Main();
    frmMDI* main = frmMDI::instance();
    QVERIFY(main && main->isVisible());
    QVERIFY(!DbConnection::IsOpen());
    const QString expected = QStringLiteral("Base de dados não aberta: %1 (%2)").arg(cause, path);
    QCOMPARE(statusBarText(main), expected);
    // All of it can be read, however long the file's name: on the bar itself
    // (one line, or wrapped onto lines it has room for) and as the tool-tip.
    auto* label = main->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_Database"));
    QCOMPARE(label->toolTip(), expected);
    const bool oneLine = label->fontMetrics().horizontalAdvance(expected) <= label->contentsRect().width();
    QVERIFY2(oneLine || (label->wordWrap() && label->heightForWidth(label->width()) <= label->height()),
             qPrintable(QStringLiteral("%1 px wide for %2").arg(label->width()).arg(expected)));
    QVERIFY2(log.lines.join(QLatin1Char('\n')).contains(expected), qPrintable(log.lines.join(QLatin1Char('\n'))));
    QVERIFY(messages.messages.isEmpty());
    // NIDOTECA_KEEP_PICTURES=folder keeps what the breeder sees, for looking at it.
    const QString keep = qEnvironmentVariable("NIDOTECA_KEEP_PICTURES");
    if (!keep.isEmpty())
        main->grab().save(QDir(keep).filePath(QStringLiteral("status-%1.png").arg(fault)));
    main->close();
    delete main;
    sqlite3_close(other);
    QCOMPARE(bytesOf(path), before);
    Inicio::End();
    QVERIFY(!QDir(app.folder() + QStringLiteral("/Backups")).exists());
}

// A database of a later version: the window opens it, says for the whole run
// that it is only read, and nothing the run does reaches the file.
void DatabaseFaultsTest::newerVersionIsOnlyRead()
{
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    const QString path = app.databasePath();
    db::Connection::open(infoFor(path))->execute(QStringLiteral("PRAGMA user_version = 7"));
    db::Connection::open(infoFor(path))->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray before = bytesOf(path);

    TestSupport::MessageRecorder messages;
    Inicio::Main();
    frmMDI* main = frmMDI::instance();
    QVERIFY(main && main->isVisible());
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(statusBarText(main),
             QStringLiteral("Base de dados só para leitura: a base de dados é da versão 7 do esquema, mais recente do "
                            "que a deste programa (%1); nada do que mudar é gravado (%2)")
                 .arg(SchemaVersion::current())
                 .arg(path));
    // A screen's record set copies the description: it cannot write either.
    QVERIFY_THROWS_EXCEPTION(db::Error, db::Connection::open(DbConnection::info())
                                            ->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')")));
    main->close();
    delete main;
    Inicio::End();
    QCOMPARE(bytesOf(path), before);
    QVERIFY(!QDir(app.folder() + QStringLiteral("/Backups")).exists());
}

void DatabaseFaultsTest::lockIsWaitedFor()
{
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    sqlite3* other = holdLock(app.databasePath());
    // The other program lets go a moment later; the open waits for it.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sqlite3_close(other);
    });
    try {
        DbConnection::Open(infoFor(app.databasePath()));
    } catch (const db::Error& e) {
        release.join();
        QFAIL(qPrintable(e.description()));
    }
    release.join();
    QCOMPARE(DbConnection::get()->scalar(QStringLiteral("SELECT count(*) FROM Sexo")), QVariant(3LL));
}

void DatabaseFaultsTest::readOnlyFile()
{
    if (runningAsRoot())
        QSKIP("running as root: file modes do not stop root from writing (the admin test covers read-only files)");
    AppFixture::Options o;
    o.openConnection = false;
    AppFixture app(o);
    const QString path = app.databasePath();
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = bytesOf(path);
    // A copy on a read-only medium: read as often as wanted, nothing left beside it.
    for (int i = 0; i < 3; ++i) {
        auto c = db::Connection::open(infoFor(path, true));
        QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Sexo")), QVariant(3LL));
    }
    QCOMPARE(QDir(app.folder()).entryList({QStringLiteral("nidoteca.db*")}, QDir::Files), QStringList{"nidoteca.db"});
    // Writing is refused with a message that says why, and the file is untouched.
    try {
        db::Connection::open(infoFor(path));
        QFAIL("a read-only file must not open for writing");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("só de leitura")), qPrintable(e.description()));
        QCOMPARE(e.code(), SQLITE_READONLY);
    }
    // What an older reader left (read-only -wal and -shm) does not stop the next one.
    for (const char* suffix : {"-wal", "-shm"}) {
        QFile f(path + QString::fromLatin1(suffix));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    QCOMPARE(db::Connection::open(infoFor(path, true))->scalar(QStringLiteral("SELECT count(*) FROM Sexo")), QVariant(3LL));
    QCOMPARE(bytesOf(path), before);
}

void DatabaseFaultsTest::fullDiskIsNamed()
{
    AppFixture app;
    FullDisk disk;
    auto c = db::Connection::open(infoFor(app.databasePath()));
    FullDisk::full = true;
    try {
        c->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Q', 'Quinto')"));
        QFAIL("the write must fail on a full disk");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("o disco está cheio")), qPrintable(e.description()));
    }
    FullDisk::full = false;
    c.reset();
    QCOMPARE(app.openSecond()->scalar(QStringLiteral("SELECT count(*) FROM Sexo WHERE CodSexo = 'Q'")), QVariant(0LL));
}

void DatabaseFaultsTest::undecodableNameIsRefused()
{
    AppFixture app;
    // What the platform's decoding makes of a name that is not UTF-8.
    const QString path = QFile::decodeName(QFile::encodeName(app.folder()) + "/avi\xe1rio.db");
    QVERIFY(path.contains(QChar::ReplacementCharacter));
    try {
        NewDatabase made(path, SettingsStore::DatabasePassword());
        QFAIL("a name that cannot be decoded must not be written");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("não é texto UTF-8 válido")), qPrintable(e.description()));
    }
    QCOMPARE(QDir(app.folder()).entryList({QStringLiteral("avi*")}, QDir::Files), QStringList());
}

void DatabaseFaultsTest::neverUnencrypted()
{
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/sem.db");
    try {
        Schema::createDatabase(path, QString());
        QFAIL("a database without password must not be made");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("sem palavra-passe")), qPrintable(e.description()));
    }
    QCOMPARE(QDir(app.folder()).entryList({QStringLiteral("sem.db*")}, QDir::Files), QStringList());
    // Opening with an empty password stays as it was: an encrypted file does not open.
    QVERIFY_THROWS_EXCEPTION(db::Error, db::Connection::open({app.databasePath(), QString(), false}));
}

void DatabaseFaultsTest::madeUnderTemporaryName()
{
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/novo.db");
    {
        NewDatabase made(path, SettingsStore::DatabasePassword());
        Schema::fill(made.connection());
        // Until it is complete there is nothing under its name.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QDir(app.folder()).entryList({QStringLiteral("novo.db.parcial-*")}, QDir::Files).isEmpty());
    }
    // Dropped unfinished: gone, temporary files and all.
    QCOMPARE(QDir(app.folder()).entryList({QStringLiteral("novo.db*")}, QDir::Files), QStringList());

    NewDatabase made(path, SettingsStore::DatabasePassword());
    Schema::fill(made.connection());
    auto c = made.finish();
    QCOMPARE(Schema::missing(c), QStringList());
    c.reset();
    // One complete file, nothing beside it.
    QCOMPARE(QDir(app.folder()).entryList({QStringLiteral("novo.db*")}, QDir::Files), QStringList{"novo.db"});

    // A file that appeared meanwhile is never replaced.
    const QString other = app.folder() + QStringLiteral("/outro.db");
    NewDatabase late(other, SettingsStore::DatabasePassword());
    QFile squatter(other);
    QVERIFY(squatter.open(QIODevice::WriteOnly));
    squatter.write("notas");
    squatter.close();
    QVERIFY_THROWS_EXCEPTION(db::Error, late.finish());
    QVERIFY(squatter.open(QIODevice::ReadOnly));
    QCOMPARE(squatter.readAll(), QByteArray("notas"));
}

void DatabaseFaultsTest::missingSchemaIsFound()
{
    AppFixture app;
    auto c = app.db();
    QCOMPARE(Schema::missing(c), QStringList());
    c->execute(QStringLiteral("ALTER TABLE Premios RENAME TO Premios_velhos"));
    c->execute(QStringLiteral("CREATE TABLE Contactos_novos AS SELECT [Cod Contacto] FROM Contactos"));
    c->execute(QStringLiteral("DROP TABLE Contactos"));
    c->execute(QStringLiteral("ALTER TABLE Contactos_novos RENAME TO Contactos"));
    const QStringList missing = Schema::missing(c);
    QVERIFY2(missing.contains(QStringLiteral("falta a tabela Premios")), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY2(missing.contains(QStringLiteral("falta a coluna Nome da tabela Contactos")), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY(!missing.join(QLatin1Char('\n')).contains(QStringLiteral("Cod Contacto")));
}

void DatabaseFaultsTest::changesAreCounted()
{
    AppFixture app;
    const qint64 start = db::Connection::changesMade();
    app.db()->scalar(QStringLiteral("SELECT count(*) FROM Sexo"));
    db::Connection::open(infoFor(app.databasePath(), true))->scalar(QStringLiteral("SELECT 1"));
    QCOMPARE(db::Connection::changesMade(), start);
    // Through the shared connection, and through one a screen opened and closed.
    app.db()->execute(QStringLiteral("UPDATE Sexo SET Sexo = Sexo"));
    const qint64 afterShared = db::Connection::changesMade();
    QCOMPARE(afterShared, start + 3);
    app.openSecond()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Y', 'Outro')"));
    QCOMPARE(db::Connection::changesMade(), afterShared + 1);
}

QTEST_MAIN(DatabaseFaultsTest)
#include "DatabaseFaultsTest.moc"
