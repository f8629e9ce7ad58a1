// Databases made by earlier versions of the program: opened, they are backed
// up and brought up to this version in one go; the administration tool checks
// every version without writing, and upgrades on request.
#include "TestSupport.h"

#include "core/data/Backups.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/NewDatabase.h"
#include "core/data/Schema.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"

#include <QFile>
#include <QtTest>

using TestSupport::AppFixture;
using TestSupport::runAdmin;

namespace {

// Exercises how a database is treated according to the schema version it carries: an older one is
// backed up and upgraded, a newer one is opened read-only, and a negative one is refused. Each
// test starts from the options returned here, under which the fixture neither creates nor opens a
// database, and then makes the file itself with makeVersion0() or Schema::createDatabase(). It
// next goes through DbConnection::Open() or runs the administration tool with runAdmin(). Results
// are read back over separate connections made from infoOf(), or by comparing the file's bytes
// before and after.
AppFixture::Options noDatabase()
{
    AppFixture::Options o;
    o.createDatabase = false;
    o.openConnection = false;
    return o;
}

// Takes the password from the settings, the same source the tests use when creating their files.
// Connections are writable unless the caller asks otherwise.
db::ConnectionInfo infoOf(const QString& path, bool readOnly = false)
{
    return {path, SettingsStore::DatabasePassword(), readOnly};
}

// A database as the first version of the program made it: its schema, its
// reference rows, and a little of a breeder's work.
void makeVersion0(const QString& path)
{
    NewDatabase made(path, SettingsStore::DatabasePassword());
    const db::ConnectionPtr& c = made.connection();
    // The old tables have to exist before the reference rows can be inserted. Those rows come from
    // the current Schema::referenceSql(), so they must also fit the version 0 tables; a new column
    // used there would break this helper.
    c->executeScript(SchemaVersion::script(0));
    c->executeScript(Schema::referenceSql());
    c->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo, Estado) VALUES ('Canário', 'A1', 'M', 'N')"));
    // The clutch names A1 as its male. The upgrade test reads that value back to show that the
    // breeder's data survived.
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES ('CAN_2025_0001', 'Canário', '2025', 'A1', 'B1')"));
    made.finish();
}

// Reads the version over a read-only connection of its own instead of DbConnection::Open(), which
// would upgrade an old file before its version could be seen.
int versionOf(const QString& path)
{
    return SchemaVersion::of(db::Connection::open(infoOf(path, true)));
}

// What a database's schema is made of: every table, index and trigger with its text.
QStringList schemaOf(const QString& path)
{
    // Sorting by type and name makes two databases comparable even when their objects were created
    // in a different order. The SQL text is compared as stored, so a mere difference in spacing
    // between the upgrade script and the full schema also shows up.
    QStringList out;
    for (const auto& row : db::Connection::open(infoOf(path, true))
                               ->rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")))
        out << row.at(0).toString() + QLatin1Char(' ') + row.at(1).toString() + QLatin1Char(' ') + row.at(2).toString();
    return out;
}

} // namespace

class SchemaVersionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void olderDatabaseUpgradedOnOpening();
    void upgradedDatabaseIsLikeANewOne();
    void failedBackupLeavesTheFileAsItWas();
    void newerDatabaseIsOnlyRead();
    void negativeVersionIsRefused();
    void toolOnVersionsItCannotWrite_data();
    void toolOnVersionsItCannotWrite();
    void nameTakenBeforeUpgrade_data();
    void nameTakenBeforeUpgrade();
    void upgradeCommand();
};

// Follows one file through its whole life: checked by the tool while old, upgraded by opening,
// checked again, and opened a second time.
void SchemaVersionTest::olderDatabaseUpgradedOnOpening()
{
    AppFixture app(noDatabase());
    makeVersion0(app.databasePath());
    QCOMPARE(versionOf(app.databasePath()), 0);
    // What the tool says of the old file, reading only.
    const auto before = runAdmin({QStringLiteral("check"), app.databasePath()});
    QCOMPARE(before.exitCode, 0);
    QVERIFY2(before.out.contains(QStringLiteral("versão 0 do esquema")), qPrintable(before.out));
    // The tool's check must leave the version at 0; otherwise the opening below would have nothing
    // to upgrade.
    QCOMPARE(versionOf(app.databasePath()), 0);

    DbConnection::Open(infoOf(app.databasePath()));
    QCOMPARE(SchemaVersion::of(app.db()), SchemaVersion::current());
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Macho FROM Criações")).toString(), QStringLiteral("A1"));
    // GEN_AVES is a table that version 1 adds, so this insert proves both that the upgrade made it
    // and that the shared connection can write.
    app.db()->execute(QStringLiteral("INSERT INTO GEN_AVES (Identificação, CodGene, Estado) VALUES ('A1', 'AZ', 'P')"));

    const QStringList backups = Backups::list(app.databasePath());
    QCOMPARE(backups.size(), 1);
    // The backup still has version 0 and holds bird A1, so it was taken before the upgrade touched
    // the file.
    QCOMPARE(versionOf(backups.first()), 0);
    QCOMPARE(db::Connection::open(infoOf(backups.first(), true))
                 ->scalar(QStringLiteral("SELECT Identificação FROM Passaros"))
                 .toString(),
             QStringLiteral("A1"));
    DbConnection::Close();

    const auto after = runAdmin({QStringLiteral("check"), app.databasePath()});
    QCOMPARE(after.exitCode, 0);
    // The whole output must be the single word, without the remark about version 0 that the first
    // check printed.
    QCOMPARE(after.out.trimmed(), QStringLiteral("ok"));
    // Opening again changes nothing more.
    DbConnection::Open(infoOf(app.databasePath()));
    QCOMPARE(Backups::list(app.databasePath()).size(), 1);
}

// Guards against the two ways of reaching the current version drifting apart. A change made to the
// schema of new databases but not to the upgrade, or the reverse, makes the two lists differ.
void SchemaVersionTest::upgradedDatabaseIsLikeANewOne()
{
    AppFixture app(noDatabase());
    makeVersion0(app.databasePath());
    DbConnection::Open(infoOf(app.databasePath()));
    // Opening was needed only for its upgrade. The shared connection is closed before both files
    // are read back.
    DbConnection::Close();
    const QString fresh = app.folder() + QStringLiteral("/nova.db");
    Schema::createDatabase(fresh, SettingsStore::DatabasePassword());
    QCOMPARE(schemaOf(app.databasePath()), schemaOf(fresh));
    // And both are what the tool expects of the version.
    QVERIFY(Schema::missing(db::Connection::open(infoOf(fresh, true))).isEmpty());
}

// The upgrade may not start unless a backup can be written. The test makes the backup fail and
// then looks for any trace of an upgrade.
void SchemaVersionTest::failedBackupLeavesTheFileAsItWas()
{
    AppFixture app(noDatabase());
    makeVersion0(app.databasePath());
    // No folder can be made where a file of that name stands.
    QFile blocker(Backups::folderFor(app.databasePath()));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        DbConnection::Open(infoOf(app.databasePath()));
        // Reached only if Open() returned normally, which would mean that the file was upgraded
        // with no copy to go back to.
        QFAIL("opened without a backup");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("precisa de ser atualizada")), qPrintable(e.description()));
    }
    QVERIFY(!DbConnection::IsOpen());
    // The reason for the failure stays available after the exception, for code that did not catch
    // it.
    QVERIFY(DbConnection::OpenFailureMessage().startsWith(QStringLiteral("Base de dados não aberta:")));
    QCOMPARE(versionOf(app.databasePath()), 0);
    // Nothing is reported missing although the file lacks GEN_AVES, so Schema::missing() measures
    // a file against the version it carries and not against the current one.
    QVERIFY(Schema::missing(db::Connection::open(infoOf(app.databasePath(), true))).isEmpty());
}

// A later program's file is read, never written: the shared connection and
// every record set copied from it are read-only, and nothing is upgraded.
void SchemaVersionTest::newerDatabaseIsOnlyRead()
{
    AppFixture app(noDatabase());
    Schema::createDatabase(app.databasePath(), SettingsStore::DatabasePassword());
    // Only the number changes; the tables remain those of the current version. Any number above
    // SchemaVersion::current() would do, so 7 serves until the program's own version reaches it.
    db::Connection::open(infoOf(app.databasePath()))->execute(QStringLiteral("PRAGMA user_version = 7"));
    const QByteArray before = TestSupport::bytesOf(app.databasePath());
    DbConnection::Open(infoOf(app.databasePath()));
    QVERIFY(DbConnection::IsOpen());
    QCOMPARE(SchemaVersion::of(app.db()), 7);
    // Open() was asked for a writable connection, so the read-only flag in info() was set by the
    // opening itself.
    QVERIFY(DbConnection::info().readOnly);
    QVERIFY2(DbConnection::ReadOnlyCause().contains(QStringLiteral("versão 7 do esquema, mais recente")),
             qPrintable(DbConnection::ReadOnlyCause()));
    QVERIFY_THROWS_EXCEPTION(db::Error, app.db()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')")));
    // A second connection made from info() must refuse as well, since it takes over the flag from
    // there.
    QVERIFY_THROWS_EXCEPTION(db::Error, db::Connection::open(DbConnection::info())
                                            ->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')")));
    QVERIFY(Backups::list(app.databasePath()).isEmpty());
    DbConnection::Close();
    // The bytes are compared after closing, so that anything written on the way out would be
    // noticed too.
    QCOMPARE(TestSupport::bytesOf(app.databasePath()), before);
    // The next database opened is written as usual.
    const QString current = app.folder() + QStringLiteral("/atual.db");
    Schema::createDatabase(current, SettingsStore::DatabasePassword());
    DbConnection::Open(infoOf(current));
    // The read-only state belongs to the file that was open and must not carry over to the next
    // one.
    QVERIFY(!DbConnection::info().readOnly);
    QVERIFY(DbConnection::ReadOnlyCause().isEmpty());
    // The same insert that was refused above now succeeds, which shows that the earlier refusals
    // came from the read-only state and not from the statement.
    app.db()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));
}

// Unlike a newer version, a negative one cannot even be read through DbConnection::Open(). The
// exception, the closed connection and the stored message all have to agree.
void SchemaVersionTest::negativeVersionIsRefused()
{
    AppFixture app(noDatabase());
    Schema::createDatabase(app.databasePath(), SettingsStore::DatabasePassword());
    db::Connection::open(infoOf(app.databasePath()))->execute(QStringLiteral("PRAGMA user_version = -3"));
    const QByteArray before = TestSupport::bytesOf(app.databasePath());
    QVERIFY_THROWS_EXCEPTION(db::Error, DbConnection::Open(infoOf(app.databasePath())));
    QVERIFY(!DbConnection::IsOpen());
    QVERIFY2(DbConnection::OpenFailureMessage().contains(QStringLiteral("versão -3 do esquema inválida")),
             qPrintable(DbConnection::OpenFailureMessage()));
    QVERIFY(Backups::list(app.databasePath()).isEmpty());
    QCOMPARE(TestSupport::bytesOf(app.databasePath()), before);
}

// What the tool does with a file whose version is not one it may write: it
// names the version, reads it, and refuses to write it (4 for a newer one, 1
// for one no program writes), leaving the file and the Backups folder as they were.
void SchemaVersionTest::toolOnVersionsItCannotWrite_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    const QString newer = QStringLiteral("versão 7 do esquema, mais recente do que a deste programa");
    const QString invalid = QStringLiteral("versão -3 do esquema");
    // A newer file may be checked or copied, both with exit code 0, because neither writes to it.
    // Importing and upgrading would write, and give 4.
    QTest::newRow("check, newer") << 7 << "check" << 0 << newer;
    // For a negative version even the check reports failure, with the same code 1 as the commands
    // that would write.
    QTest::newRow("check, negative") << -3 << "check" << 1 << invalid;
    QTest::newRow("import, newer") << 7 << "import-birds" << 4 << newer;
    QTest::newRow("import, negative") << -3 << "import-birds" << 1 << invalid;
    QTest::newRow("upgrade, newer") << 7 << "upgrade" << 4 << newer;
    QTest::newRow("upgrade, negative") << -3 << "upgrade" << 1 << invalid;
    QTest::newRow("backup, newer") << 7 << "backup" << 0 << "Cópia escrita";
    // The same file at this program's version takes the import: the refusals above are the version's.
    QTest::newRow("import, current") << SchemaVersion::current() << "import-birds" << 0 << "Aves importadas: 1";
}

void SchemaVersionTest::toolOnVersionsItCannotWrite()
{
    QFETCH(int, version);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    AppFixture app(noDatabase());
    Schema::createDatabase(app.databasePath(), SettingsStore::DatabasePassword());
    // The file is created at the current version and then renumbered, so the rows of this test
    // differ in the number and the command, not in the tables.
    db::Connection::open(infoOf(app.databasePath()))
        ->execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
    const QString csv = app.folder() + QStringLiteral("/aves.csv");
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One heading line and one bird, separated by semicolons. This is the single bird behind the
    // expected "Aves importadas: 1".
    f.write("Identificação;Espécie;Raça;Sexo;Estado\nNOVA-1;Canário;Cria;M;N\n");
    f.close();
    const QByteArray before = TestSupport::bytesOf(app.databasePath());
    QStringList args{command, app.databasePath()};
    // Only the import takes a CSV file and the --criar switch; the other commands get just the
    // database path.
    if (command == QLatin1String("import-birds"))
        args << csv << QStringLiteral("--criar");
    const auto run = runAdmin(args);
    // Both the exit code and the tool's full output go into the failure message, as the code alone
    // would not tell why a run went wrong.
    QVERIFY2(run.exitCode == exitCode, qPrintable(QStringLiteral("%1\n%2").arg(run.exitCode).arg(run.out + run.err)));
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
    // The byte comparison is limited to refused runs, because a successful import does change the
    // file and a successful backup adds to the list.
    if (exitCode != 0) {
        QCOMPARE(TestSupport::bytesOf(app.databasePath()), before);
        QVERIFY(Backups::list(app.databasePath()).isEmpty());
    }
    // Holds for every row, the successful import included: no command here may change the version
    // number.
    QCOMPARE(versionOf(app.databasePath()), version);
}

// An old file that already holds something named like what the new version
// makes: the upgrade names it and what to do, changes nothing, and leaves no
// backup however often it is tried; settled, it upgrades with one backup.
void SchemaVersionTest::nameTakenBeforeUpgrade_data()
{
    // make creates the clashing object in the old file, undo removes it again, and said is the
    // part of the message that names the clash.
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("said");
    // Created in lower case but reported as GEN_AVES. SQLite compares object names without regard
    // to ASCII case, so the two clash, and the message uses the new version's spelling.
    QTest::newRow("a table") << "CREATE TABLE gen_aves (x)" << "DROP TABLE gen_aves"
                             << "já tem uma tabela \"GEN_AVES\", o nome que a versão 1 dá a uma tabela";
    // Tables and views share one set of names in SQLite, so a view is enough to block the new
    // table.
    QTest::newRow("a view") << "CREATE VIEW [GEN_AVES] AS SELECT 1" << "DROP VIEW [GEN_AVES]"
                            << "já tem uma vista \"GEN_AVES\", o nome que a versão 1 dá a uma tabela";
    QTest::newRow("an index") << "CREATE INDEX [idx_GEN_AVES_Gene] ON Passaros (Anilha)" << "DROP INDEX [idx_GEN_AVES_Gene]"
                              << "já tem um índice \"idx_GEN_AVES_Gene\", o nome que a versão 1 dá a um índice";
    QTest::newRow("a trigger")
        << "CREATE TRIGGER [Passaros_GenesNova] AFTER INSERT ON Passaros BEGIN SELECT 1; END"
        << "DROP TRIGGER [Passaros_GenesNova]"
        << "já tem um gatilho \"Passaros_GenesNova\", o nome que a versão 1 dá a um gatilho";
}

void SchemaVersionTest::nameTakenBeforeUpgrade()
{
    QFETCH(QString, make);
    QFETCH(QString, undo);
    QFETCH(QString, said);
    AppFixture app(noDatabase());
    makeVersion0(app.databasePath());
    db::Connection::open(infoOf(app.databasePath()))->execute(make);
    const QByteArray before = TestSupport::bytesOf(app.databasePath());
    // Each round tries both routes, opening and the tool, which makes six attempts in all. A
    // backup left behind by any one of them would show in the checks after the loop.
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            DbConnection::Open(infoOf(app.databasePath()));
            QFAIL("opened with the name taken");
        } catch (const db::Error& e) {
            QVERIFY2(e.description().contains(said) && e.description().contains(QStringLiteral("Nada foi mudado")),
                     qPrintable(e.description()));
        }
        const auto tool = runAdmin({QStringLiteral("upgrade"), app.databasePath()});
        QCOMPARE(tool.exitCode, 1);
        // The tool must give the same explanation as the opening, on its error output.
        QVERIFY2(tool.err.contains(said), qPrintable(tool.err));
    }
    QVERIFY(DbConnection::OpenFailureMessage().contains(said));
    QVERIFY(Backups::list(app.databasePath()).isEmpty());
    QCOMPARE(TestSupport::bytesOf(app.databasePath()), before);
    QCOMPARE(versionOf(app.databasePath()), 0);

    // With the clashing object dropped, the same file opens and upgrades. Its one backup dates
    // from this attempt, as the list was empty just before.
    db::Connection::open(infoOf(app.databasePath()))->execute(undo);
    DbConnection::Open(infoOf(app.databasePath()));
    QCOMPARE(SchemaVersion::of(app.db()), SchemaVersion::current());
    QCOMPARE(Backups::list(app.databasePath()).size(), 1);
}

// The tool's upgrade must do what opening does, down to the backup, and must be harmless to
// repeat: the second run succeeds, says so and adds no second backup.
void SchemaVersionTest::upgradeCommand()
{
    AppFixture app(noDatabase());
    makeVersion0(app.databasePath());
    const auto first = runAdmin({QStringLiteral("upgrade"), app.databasePath()});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.out.contains(QStringLiteral("atualizada da versão 0 para a %1").arg(SchemaVersion::current())),
             qPrintable(first.out));
    QCOMPARE(versionOf(app.databasePath()), SchemaVersion::current());
    QCOMPARE(Backups::list(app.databasePath()).size(), 1);
    const auto again = runAdmin({QStringLiteral("upgrade"), app.databasePath()});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains(QStringLiteral("já está na versão")), qPrintable(again.out));
    QCOMPARE(Backups::list(app.databasePath()).size(), 1);
    // Naming a file that does not exist is an error with exit code 1.
    QCOMPARE(runAdmin({QStringLiteral("upgrade"), app.folder() + QStringLiteral("/nada.db")}).exitCode, 1);
}

QTEST_GUILESS_MAIN(SchemaVersionTest)
#include "SchemaVersionTest.moc"
