// nidoteca-admin under faults and bad input: no unencrypted database, no
// half-made file taken for a database, options bounded, names the platform
// cannot decode refused, read-only copies read without leaving anything,
// backups and restores that never lose the database.
#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DbConnection.h"
#include "core/data/SettingsStore.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::AppFixture;

using TestSupport::bytesOf;

namespace {

using Run = TestSupport::AdminRun;

// The tool as another user would run it (see TestSupport::runAdmin), with
// another settings store when `config` is given.
Run admin(const QStringList& args, const passwd* asUser = nullptr, const QString& config = {})
{
    QProcessEnvironment env;
    if (!config.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    return TestSupport::runAdmin(args, asUser, env);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

} // namespace

class AdminFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boundedOptions_data();
    void boundedOptions();
    void noDatabaseWithoutPassword();
    void emptyFileIsNoDatabase();
    void interruptedDemoLeavesNoDatabase();
    void checkFindsMissingSchema();
    void folderGivenAsDatabase_data();
    void folderGivenAsDatabase();
    void undecodableName();
    void readOnlyCopy();
    void backupAndRestore();
};

void AdminFaultsTest::boundedOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("seasons far beyond a life") << QStringList{"--seasons", "99999"};
    QTest::newRow("seasons just beyond") << QStringList{"--seasons", "51"};
    QTest::newRow("no birds") << QStringList{"--birds", "0"};
    QTest::newRow("birds beyond an aviary") << QStringList{"--birds", "200001"};
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"};
}

void AdminFaultsTest::boundedOptions()
{
    QFETCH(QStringList, options);
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/demo.db");
    const Run r = admin(QStringList{QStringLiteral("demo")} + options + QStringList{path});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("Uso:")) && r.err.contains(QStringLiteral("épocas: 1 a 50")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(path));
}

void AdminFaultsTest::noDatabaseWithoutPassword()
{
    AppFixture app;
    QVERIFY(SettingsStore::setDatabasePassword(QString()));
    const QStringList before = filesIn(app.folder());
    for (const QString& command : {QStringLiteral("create"), QStringLiteral("demo")}) {
        const Run r = admin({command, app.folder() + QStringLiteral("/aberta.db")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("sem palavra-passe")), qPrintable(r.err));
    }
    QCOMPARE(filesIn(app.folder()), before);
}

void AdminFaultsTest::emptyFileIsNoDatabase()
{
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/vazia.db");
    QFile(path).open(QIODevice::WriteOnly);
    const Run check = admin({QStringLiteral("check"), path});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.out.contains(QStringLiteral("a base de dados está vazia")), qPrintable(check.out));
    QCOMPARE(QFileInfo(path).size(), 0);
    const Run create = admin({QStringLiteral("create"), QStringLiteral("--if-missing"), path});
    QCOMPARE(create.exitCode, 0);
    QCOMPARE(admin({QStringLiteral("check"), path}).exitCode, 0);
    // A real database is kept as it is.
    const QByteArray kept = bytesOf(path);
    QCOMPARE(admin({QStringLiteral("create"), QStringLiteral("--if-missing"), path}).exitCode, 0);
    QCOMPARE(bytesOf(path), kept);
}

void AdminFaultsTest::interruptedDemoLeavesNoDatabase()
{
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/grande.db");
    for (int wait : {50, 400, 1500}) {
        QProcess p;
        p.start(QStringLiteral(NIDOTECA_ADMIN),
                {QStringLiteral("demo"), QStringLiteral("--birds"), QStringLiteral("60000"), path});
        QVERIFY(p.waitForStarted());
        QTest::qWait(wait);
        p.kill();
        p.waitForFinished();
        // Whatever the moment, nothing under the database's name.
        QVERIFY2(!QFileInfo::exists(path), qPrintable(QString::number(wait)));
        QCOMPARE(admin({QStringLiteral("create"), QStringLiteral("--if-missing"), path}).exitCode, 0);
        QCOMPARE(admin({QStringLiteral("check"), path}).exitCode, 0);
        // What the killed run left went with the next one.
        QCOMPARE(QDir(app.folder()).entryList({QStringLiteral("grande.db.parcial-*")}, QDir::Files), QStringList{});
        QFile::remove(path);
    }
}

void AdminFaultsTest::checkFindsMissingSchema()
{
    AppFixture app;
    app.db()->execute(QStringLiteral("DROP TABLE Premios"));
    DbConnection::Close();
    const QByteArray before = bytesOf(app.databasePath());
    const Run r = admin({QStringLiteral("check"), app.databasePath()});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains(QStringLiteral("falta a tabela Premios")), qPrintable(r.out));
    QCOMPARE(bytesOf(app.databasePath()), before);
}

// A folder where the database should be: every command that reads or
// writes one says so, not that the file does not exist.
void AdminFaultsTest::folderGivenAsDatabase_data()
{
    QTest::addColumn<QStringList>("args"); // {dir} for the folder
    QTest::newRow("check") << QStringList{"check", "{dir}"};
    QTest::newRow("backup") << QStringList{"backup", "{dir}"};
    QTest::newRow("export") << QStringList{"export", "{dir}", "plantel", "-o", "{dir}/../plantel.csv"};
    QTest::newRow("import-birds") << QStringList{"import-birds", "{dir}", "{dir}/../aves.csv"};
    QTest::newRow("upgrade") << QStringList{"upgrade", "{dir}"};
    QTest::newRow("inbreeding") << QStringList{"inbreeding", "{dir}"};
    QTest::newRow("kinship") << QStringList{"kinship", "{dir}", "A", "B"};
    QTest::newRow("cross") << QStringList{"cross", "{dir}", "Canário", "--male", "", "--female", ""};
}

void AdminFaultsTest::folderGivenAsDatabase()
{
    QFETCH(QStringList, args);
    AppFixture app;
    const QString dir = app.folder() + QStringLiteral("/pasta.db");
    QVERIFY(QDir().mkdir(dir));
    QFile csv(app.folder() + QStringLiteral("/aves.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Identificação;Espécie;Raça;Sexo;Estado\nNOVA-1;Canário;Cria;M;N\n");
    csv.close();
    for (QString& a : args)
        a.replace(QStringLiteral("{dir}"), dir);
    const Run r = admin(args);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("é uma pasta")) && !r.err.contains(QStringLiteral("não existe")),
             qPrintable(r.err));
}

void AdminFaultsTest::undecodableName()
{
    AppFixture app;
    const QStringList before = filesIn(app.folder());
    // The name's bytes go through the shell: the tool sees exactly them.
    QProcess p;
    p.setWorkingDirectory(app.folder());
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" create \"$(printf 'avi\\341rio.db')\""),
                                        QStringLiteral(NIDOTECA_ADMIN)});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("não é texto válido")), "message");
    QCOMPARE(filesIn(app.folder()), before);
}

void AdminFaultsTest::readOnlyCopy()
{
    AppFixture app;
    DbConnection::Close();
    // A folder another user owns holds the copy, with its own settings.
    const QString folder = app.folder() + QStringLiteral("/copia");
    const QString config = folder + QStringLiteral("/config");
    QVERIFY(QDir().mkpath(config + QStringLiteral("/Nidoteca")));
    const QString path = folder + QStringLiteral("/nidoteca.db");
    QVERIFY(QFile::copy(app.databasePath(), path));
    QVERIFY(QFile::copy(SettingsStore::configFile(), config + QStringLiteral("/Nidoteca/nidoteca.conf")));
    const passwd* user = nullptr;
    if (::geteuid() == 0) {
        // Root writes any file whatever its mode: the tool runs as "nobody" instead.
        user = ::getpwnam("nobody");
        if (!user)
            QSKIP("running as root without a user \"nobody\" to drop to: read-only files cannot be made");
        // Through the test's folders only: nothing above them changes.
        TestSupport::handOver(folder, app.root(), user);
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = bytesOf(path);
    for (int i = 0; i < 2; ++i) {
        const Run r = admin({QStringLiteral("check"), path}, user, config);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out.trimmed(), QStringLiteral("ok"));
    }
    const Run report = admin({QStringLiteral("report"), QStringLiteral("Plantel.rpt"), QStringLiteral("--db"), path,
                              QStringLiteral("-o"), folder + QStringLiteral("/plantel.pdf")},
                             user, config);
    QVERIFY2(report.exitCode == 0, qPrintable(report.err));
    const Run backup = admin({QStringLiteral("backup"), path}, user, config);
    QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
    // Nothing left beside it that would break the next open.
    QCOMPARE(filesIn(folder), (QStringList{"nidoteca.db", "plantel.pdf"}));
    QCOMPARE(bytesOf(path), before);
}

void AdminFaultsTest::backupAndRestore()
{
    AppFixture app;
    const QString path = app.databasePath();
    app.db()->execute(QStringLiteral("INSERT INTO Sexo VALUES ('Z', 'Outro')"));

    const Run first = admin({QStringLiteral("backup"), path});
    QCOMPARE(first.exitCode, 0);
    const QStringList made = Backups::list(path);
    QCOMPARE(made.size(), 1);
    QVERIFY2(first.out.contains(made.first()), qPrintable(first.out));
    const QString named = app.folder() + QStringLiteral("/copia.db");
    QCOMPARE(admin({QStringLiteral("backup"), path, named}).exitCode, 0);
    // An existing file or a file of the database is never written over.
    const QByteArray namedBytes = bytesOf(named);
    for (const QString& out : {named, path + QStringLiteral("-wal"), path}) {
        const Run r = admin({QStringLiteral("backup"), path, out});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Erro: ")), qPrintable(r.err));
    }
    QCOMPARE(bytesOf(named), namedBytes);

    app.db()->execute(QStringLiteral("DELETE FROM Sexo WHERE CodSexo = 'Z'"));
    app.db()->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray before = bytesOf(path);
    // The program has it open: refused, untouched.
    const Run refused = admin({QStringLiteral("restore"), named, path});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("está aberta no Nidoteca")), qPrintable(refused.err));
    QCOMPARE(bytesOf(path), before);

    DbConnection::Close();
    const Run restored = admin({QStringLiteral("restore"), named, path});
    QCOMPARE(restored.exitCode, 0);
    QVERIFY2(restored.out.contains(QStringLiteral("A base de dados substituída ficou guardada em")), qPrintable(restored.out));
    QCOMPARE(db::Connection::open({path, SettingsStore::DatabasePassword(), true})->scalar(QStringLiteral("SELECT count(*) FROM Sexo")),
             QVariant(4LL));
    QCOMPARE(Backups::list(path).size(), 2);
    QCOMPARE(admin({QStringLiteral("check"), path}).exitCode, 0);
    QCOMPARE(admin({QStringLiteral("restore"), named}).exitCode, 2);
}

QTEST_GUILESS_MAIN(AdminFaultsTest)
#include "AdminFaultsTest.moc"
