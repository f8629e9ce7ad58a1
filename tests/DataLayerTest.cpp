// The data layer: values travel in and out unchanged, units of work roll back
// unless committed, the Access-style SQL functions and LIKE behave as the
// queries expect, and a wrong password or a foreign file fails cleanly.
#include "core/data/Clock.h"
#include "core/data/Connection.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/DerivedKey.h"
#include "core/data/JetFunctions.h"
#include "core/data/Money.h"
#include "core/data/SettingsStore.h"
#include "TestSupport.h"
#include "core/data/UnitOfWork.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <sqlite3.h>

extern "C" int sqlite3_key(sqlite3* db, const void* pKey, int nKey);

using TestSupport::AppFixture;

class DataLayerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void boundTextIsNeverSql();
    void parameterCountMustMatch();
    void unitOfWorkRollsBackUnlessCommitted();
    void nestedUnitsAreSavepoints();
    void keyWorkedOutAheadOpensTheFile();
    void pageCacheFollowsTheSetting_data();
    void pageCacheGrowsWithTheFile_data();
    void pageCacheGrowsWithTheFile();
    void pageCacheFollowsTheSetting();
    void jetFunctions_data();
    void jetFunctions();
    void nowFollowsTheClock();
    void intOfTextCodes();
    void like_data();
    void like();
    void likeSkipsNull();
    void bracketedNamesAnyCase();
    void openFailures_data();
    void openFailures();
    void readOnlyRefusesEveryWrite();
    void connectionsAreInterchangeable();
    void programEndsWithTheSharedConnectionOpen();
    void money_data();
    void money();
};

// The in and out values are separate columns because a value may change type on the way: text put
// into a date column has to come back as a date.
void DataLayerTest::roundTrip_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("in");
    QTest::addColumn<QVariant>("out");
    QTest::newRow("accented text") << "Anilha" << QVariant("Ção d'Ouro «1»") << QVariant("Ção d'Ouro «1»");
    QTest::newRow("date") << "Nascimento" << QVariant(QDate(2024, 2, 29)) << QVariant(QDate(2024, 2, 29));
    // Text goes in and a QDate must come out, so this row fails if the date column hands back the
    // text as it was written.
    QTest::newRow("date from slashes") << "Nascimento" << QVariant("2024/03/05") << QVariant(QDate(2024, 3, 5));
    QTest::newRow("null date") << "Morte" << QVariant() << QVariant();
    QTest::newRow("money") << "Valor Estimado" << QVariant::fromValue(Money::fromCents(123456))
                           << QVariant::fromValue(Money::fromCents(123456));
    QTest::newRow("weight") << "Peso_1Mes" << QVariant(12.75) << QVariant(12.75);
    QTest::newRow("memo") << "Saude_Obs" << QVariant(QString(3000, QLatin1Char('x'))) << QVariant(QString(3000, QLatin1Char('x')));
    // Empty text and NULL must stay apart: QVariant("") holds a string and is not null, so a
    // driver that stored it as NULL would fail the null comparison.
    QTest::newRow("empty text stays text") << "CITES" << QVariant("") << QVariant("");
}

void DataLayerTest::roundTrip()
{
    QFETCH(QString, column);
    QFETCH(QVariant, in);
    QFETCH(QVariant, out);
    AppFixture app;
    // A column name cannot be bound as a parameter, so it is spliced in, inside brackets because
    // names such as Valor Estimado contain a space. The value itself is bound.
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, [%1]) VALUES ('A1', ?)").arg(column), {in});
    // No WHERE is needed: the row just inserted is the only bird in the table.
    const QVariant read = app.db()->scalar(QStringLiteral("SELECT [%1] FROM Passaros").arg(column));
    // Nullness is compared first and for null values nothing more is, so the type of a null result
    // does not matter.
    QCOMPARE(read.isNull(), out.isNull());
    if (!out.isNull()) {
        // QVariant equality converts between numeric types, so 12 as an integer would equal 12.0.
        // Comparing the type separately catches a value that comes back equal but in the wrong
        // type.
        QCOMPARE(read.metaType(), out.metaType());
        QCOMPARE(read, out);
    }
}

void DataLayerTest::boundTextIsNeverSql()
{
    AppFixture app;
    // Pasted into the statement, this text would close the literal, drop the table and comment out
    // the rest. Bound, it is just an odd identifier.
    const QString evil = QStringLiteral("x'); DROP TABLE Passaros; --");
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES (?)"), {evil});
    // The same text is bound on both sides, once stored and once searched for, so an escape
    // applied in only one place would find no row.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros WHERE Identificação = ?"), {evil}),
             QVariant(evil));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Fértil FROM Passaros_Estado WHERE CodEstado = 'R'")), QVariant(true));
}

void DataLayerTest::parameterCountMustMatch()
{
    AppFixture app;
    // Two placeholders get one value. SQLite itself treats an unbound parameter as NULL and would
    // quietly return NULL here, so the exception has to come from a count made by the data layer.
    QVERIFY_THROWS_EXCEPTION(db::Error, app.db()->execute(QStringLiteral("SELECT ? + ?"), {1}));
    try {
        app.db()->execute(QStringLiteral("SELECT * FROM NaoExiste"));
        // QFAIL records the failure and leaves the function, so reaching this line cannot be
        // mistaken for the expected exception.
        QFAIL("a missing table must fail");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("no such table")), qPrintable(e.description()));
    }
}

void DataLayerTest::unitOfWorkRollsBackUnlessCommitted()
{
    AppFixture app;
    auto c = app.db();
    {
        // The unit ends with its block and without a commit, so its destructor has to undo the
        // insert.
        db::UnitOfWork work(c);
        c->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES ('lost')"));
    }
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Passaros")), QVariant(0LL));
    try {
        db::UnitOfWork work(c);
        c->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES ('first')"));
        // The exception skips commit(), and unwinding destroys the unit before the handler runs.
        // The first insert, which succeeded, must therefore vanish too, leaving the count at 0 and
        // not 1.
        c->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES ('FIRST')")); // duplicate ignoring case
        work.commit();
        QFAIL("the duplicate must fail");
    } catch (const db::Error&) {
    }
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Passaros")), QVariant(0LL));
    {
        db::UnitOfWork work(c);
        c->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES ('kept')"));
        work.commit();
    }
    // The count is read through a second connection, which sees committed data only; the first
    // would see its own row even while the transaction was still open.
    QCOMPARE(app.openSecond()->scalar(QStringLiteral("SELECT count(*) FROM Passaros")), QVariant(1LL));
    QVERIFY(!c->inTransaction());
}

// A unit opened inside another can be undone alone, but its commit is only provisional until the
// outer unit commits. The two halves of the test check one direction each.
void DataLayerTest::nestedUnitsAreSavepoints()
{
    AppFixture app;
    auto c = app.db();
    {
        db::UnitOfWork outer(c);
        c->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES ('outer')"));
        {
            db::UnitOfWork inner(c);
            c->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES ('inner')"));
        }
        outer.commit();
    }
    // Only 'outer' remains: the inner unit took back its own row and left the outer transaction
    // usable.
    QCOMPARE(c->rows(QStringLiteral("SELECT Identificação FROM Passaros")).size(), size_t(1));
    {
        db::UnitOfWork outer(c);
        {
            db::UnitOfWork inner(c);
            c->execute(QStringLiteral("INSERT INTO Passaros (Identificação) VALUES ('inner2')"));
            inner.commit();
        }
        // Outer not committed: the inner commit goes too.
    }
    // Still 1, the 'outer' row of the first half; 'inner2' would have made it 2.
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Passaros")), QVariant(1LL));
}

void DataLayerTest::jetFunctions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("DateDiff y counts days") << "DateDiff('y', '2024-01-01', '2024-03-01')" << QVariant(60LL);
    QTest::newRow("DateDiff d") << "DateDiff('d', '2025-12-31', '2026-01-01 10:00:00')" << QVariant(1LL);
    QTest::newRow("DateDiff backwards") << "DateDiff('d', '2026-01-10', '2026-01-01')" << QVariant(-9LL);
    QTest::newRow("DateDiff slashes") << "DateDiff('d', '2026/01/01', '2026/02/01')" << QVariant(31LL);
    QTest::newRow("DateDiff yyyy") << "DateDiff('yyyy', '2025-12-31', '2026-01-01')" << QVariant(1LL);
    QTest::newRow("DateDiff m") << "DateDiff('m', '2025-11-30', '2026-02-01')" << QVariant(3LL);
    QTest::newRow("DateDiff null") << "DateDiff('d', NULL, '2026-01-01')" << QVariant();
    QTest::newRow("DatePart yyyy") << "DatePart('yyyy', '2026-07-04')" << QVariant(2026LL);
    QTest::newRow("DatePart M") << "DatePart('M', '2026-07-04')" << QVariant(7LL);
    QTest::newRow("DatePart m") << "DatePart('m', '2026-12-04 08:00:00')" << QVariant(12LL);
    QTest::newRow("DatePart d") << "DatePart('d', '2026-12-04')" << QVariant(4LL);
    QTest::newRow("Year") << "Year('2026-07-04')" << QVariant(2026LL);
    QTest::newRow("Month with slashes") << "Month('2026/07/04')" << QVariant(7LL);
    QTest::newRow("Day with a time") << "Day('2026-12-04 08:00:00')" << QVariant(4LL);
    QTest::newRow("Month of an impossible date") << "Month('2026-02-30')" << QVariant();
    QTest::newRow("Month of a short date") << "Month('2026-7-4')" << QVariant();
    QTest::newRow("Month of text") << "Month('ontem')" << QVariant();
    QTest::newRow("Month of null") << "Month(NULL)" << QVariant();
    QTest::newRow("Int positive") << "Int(3.7)" << QVariant(3LL);
    QTest::newRow("Int negative rounds down") << "Int(-3.2)" << QVariant(-4LL);
    QTest::newRow("Int of text") << "Int('12')" << QVariant(12LL);
    QTest::newRow("Int of spaced text") << "Int(' 7.9 ')" << QVariant(7LL);
    QTest::newRow("Int of non-number") << "Int('abc')" << QVariant();
    QTest::newRow("Int of null") << "Int(NULL)" << QVariant();
    QTest::newRow("age text with nulls") << "Concat(NULL, ' Anos ', NULL, ' Meses')" << QVariant(" Anos  Meses");
    QTest::newRow("age text") << "Concat(1, ' Anos ', 1, ' Meses')" << QVariant("1 Anos 1 Meses");
    QTest::newRow("days text") << "Concat(DateDiff('y', '2026-12-06', '2026-12-16'), ' DIAS')" << QVariant("10 DIAS");
}

void DataLayerTest::jetFunctions()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    AppFixture app;
    // The expression becomes part of the statement, so its literals and NULLs reach the function
    // just as they would from a written query.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT ") + expression), expected);
}

void DataLayerTest::nowFollowsTheClock()
{
    // The variable fixes the current date for both the SQL functions and Clock, which makes the
    // expected values below independent of the day the test runs.
    qputenv("NIDOTECA_TODAY", "2026-03-15");
    AppFixture app;
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT DatePart('yyyy', Now())")), QVariant(2026LL));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT DateDiff('y', '2026-03-05', Now())")), QVariant(10LL));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Date()")), QVariant("2026-03-15"));
    QCOMPARE(Clock::today(), QDate(2026, 3, 15));
    qunsetenv("NIDOTECA_TODAY");
    // With the variable gone the real date must return at once, so a date remembered from the
    // first call would fail here.
    QCOMPARE(Clock::today(), QDate::currentDate());
}

void DataLayerTest::intOfTextCodes()
{
    AppFixture app;
    for (const char* code : {"9", "10", "2"})
        app.db()->execute(QStringLiteral("INSERT INTO Contactos ([Cod Contacto]) VALUES (?)"), {QString::fromLatin1(code)});
    // As text '9' would win; as integers 10 does.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT MAX(INT([Cod Contacto])) FROM Contactos")), QVariant(10LL));
}

// The accented rows matter because SQLite's built-in LIKE ignores case for ASCII letters only and
// would tell Á from á.
void DataLayerTest::like_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same") << "Canário" << "Canário" << true;
    QTest::newRow("ascii case") << "Gloster" << "GLOSTER" << true;
    QTest::newRow("accented case") << "CANÁRIO" << "canário" << true;
    QTest::newRow("sex names") << "fêmea" << "FÊMEA" << true;
    QTest::newRow("accent is not ignored") << "Canário" << "Canario" << false;
    QTest::newRow("percent any run") << "Canário" << "Can%" << true;
    QTest::newRow("percent alone") << "Canário" << "%" << true;
    QTest::newRow("percent empty text") << "" << "%" << true;
    // The underscore stands for one character, not one byte: á takes two bytes in UTF-8.
    QTest::newRow("underscore one character") << "Canário" << "Can_rio" << true;
    // Here the underscore would have to cover both n and á.
    QTest::newRow("underscore not two") << "Canário" << "Ca_rio" << false;
    QTest::newRow("inner percent") << "Frisado do Norte" << "F%do%te" << true;
    QTest::newRow("no wildcard no substring") << "Frisado do Norte" << "Frisado" << false;
    // The first a is taken at once, but "ab" then fails at the second letter, where another a
    // follows. The second percent has to grow by one character before "ab" fits the end.
    QTest::newRow("backtracking") << "aaab" << "%a%ab" << true;
    QTest::newRow("percent does not cross end") << "ab" << "%abc" << false;
}

void DataLayerTest::like()
{
    QFETCH(QString, value);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    AppFixture app;
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT ? LIKE ?"), {value, pattern}).toBool(), matches);
}

// NULL LIKE '%' is NULL and not true, so a filter left at % still drops rows without a value: bird
// B has no Espécie and only A is counted.
void DataLayerTest::likeSkipsNull()
{
    AppFixture app;
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, Espécie, Raça) VALUES ('A', 'Canário', 'Cria')"));
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, Espécie, Raça) VALUES ('B', NULL, 'Cria')"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT count(*) FROM Passaros WHERE Espécie LIKE ? AND Raça LIKE ?"),
                              {QStringLiteral("%"), QStringLiteral("%")}),
             QVariant(1LL));
    // The pattern contains no escape character, so the underscore keeps its meaning and case is
    // still ignored: both 'Cria' rows match.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT count(*) FROM Passaros WHERE Raça LIKE 'cri_' ESCAPE '!'")), QVariant(2LL));
    // After the escape character the percent is an ordinary character, so '10%' matches and '105',
    // below, does not.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT '10%' LIKE '10!%' ESCAPE '!'")), QVariant(1LL));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT '105' LIKE '10!%' ESCAPE '!'")), QVariant(0LL));
}

void DataLayerTest::bracketedNamesAnyCase()
{
    AppFixture app;
    app.db()->execute(QStringLiteral("INSERT INTO PASSAROS ([Identificação], [Método de Aquisição]) VALUES ('X', 'C')"));
    // The table and its qualifier are written in different case from one another and from the
    // insert above. The inner join returns a row only if code C also exists in Aquisição.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT passaros.[Método de Aquisição] FROM Passaros INNER JOIN [Aquisição] "
                                             "ON Passaros.[Método de Aquisição] = [Aquisição].[CodAquisição]")),
             QVariant("C"));
}

void DataLayerTest::openFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("prepared");
    // The start works the key out ahead (DerivedKey::prepare): the same failures then.
    for (const bool prepared : {false, true}) {
        const char* const ahead = prepared ? ", key worked out ahead" : "";
        QTest::addRow("wrong password%s", ahead) << "password" << "file is encrypted or is not a database" << prepared;
        QTest::addRow("not a database%s", ahead) << "foreign" << "file is encrypted or is not a database" << prepared;
        QTest::addRow("missing file%s", ahead) << "missing" << "unable to open database file" << prepared;
        QTest::addRow("empty password on encrypted file%s", ahead)
            << "nopassword" << "file is encrypted or is not a database" << prepared;
    }
}

void DataLayerTest::openFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QFETCH(bool, prepared);
    AppFixture app;
    db::ConnectionInfo info{app.databasePath(), SettingsStore::DatabasePassword(), false};
    if (kind == QLatin1String("password"))
        info.password = QStringLiteral("errada");
    if (kind == QLatin1String("nopassword"))
        info.password.clear();
    if (kind == QLatin1String("missing"))
        info.path += QStringLiteral(".nao");
    if (kind == QLatin1String("foreign")) {
        info.path = app.folder() + QStringLiteral("/notas.db");
        QFile f(info.path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    if (prepared)
        db::DerivedKey::prepare(info.path, info.password.toUtf8());
    try {
        db::Connection::open(info);
        QFAIL("open must fail");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(expected), qPrintable(e.description()));
        QVERIFY2(e.description().contains(info.path), qPrintable(e.description()));
    }
}

void DataLayerTest::readOnlyRefusesEveryWrite()
{
    AppFixture app;
    const db::ConnectionInfo ro{app.databasePath(), SettingsStore::DatabasePassword(), true};
    auto c = db::Connection::open(ro);
    for (const char* sql : {"INSERT INTO Passaros (Identificação) VALUES ('X')", "DELETE FROM Sexo",
                            "UPDATE Especies SET Nome = 'X'", "DROP TABLE Raca", "PRAGMA query_only = 0",
                            "CREATE TABLE T (a)", "ATTACH DATABASE ':memory:' AS m"}) {
        QVERIFY_THROWS_EXCEPTION(db::Error, c->execute(QString::fromUtf8(sql)));
    }
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Sexo")), QVariant(3LL));
    // Read through the fixture's own connection, so the result does not rest on what the read-only
    // one reports about itself.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT count(*) FROM Especies WHERE Nome = 'X'")), QVariant(0LL));
}

void DataLayerTest::connectionsAreInterchangeable()
{
    AppFixture app;
    auto second = app.openSecond();
    second->execute(QStringLiteral("INSERT INTO Gaiolas (CodGaiola) VALUES ('Z9')"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT count(*) FROM Gaiolas WHERE CodGaiola = 'Z9'")), QVariant(1LL));
    // An open read on one connection does not block a write on the other.
    auto reading = app.db()->prepare(QStringLiteral("SELECT * FROM Gaiolas"));
    // Stepping to the first row is what starts the read; a statement merely prepared would hold
    // nothing and the check would prove little.
    QVERIFY(reading.next());
    second->execute(QStringLiteral("DELETE FROM Gaiolas WHERE CodGaiola = 'Z9'"));
    // Asked on the connection that deleted the row, because the other may still see the data as it
    // was when its read began.
    QCOMPARE(second->scalar(QStringLiteral("SELECT count(*) FROM Gaiolas WHERE CodGaiola = 'Z9'")), QVariant(0LL));
}

// A program may end with the shared connection still open (a benchmark does):
// closing it on the way out must find the data layer still whole. The test
// runs itself as that program.
void DataLayerTest::programEndsWithTheSharedConnectionOpen()
{
    // Set only for the child process, this variable decides which role the run plays; without it
    // the child would start a child of its own.
    const QString childDatabase = qEnvironmentVariable("NIDOTECA_EXIT_OPEN_DB");
    if (!childDatabase.isEmpty()) {
        DbConnection::Open(db::ConnectionInfo{childDatabase, SettingsStore::DatabasePassword(), false});
        DbConnection::get()->execute(QStringLiteral("INSERT INTO Gaiolas (CodGaiola) VALUES ('Z9')"));
        // Returning without closing is the point: the shared connection is left for the program's
        // exit to clean up.
        return;
    }
    AppFixture::Options o;
    // The parent leaves the shared connection closed, so the one under test exists in the child
    // alone.
    o.openConnection = false;
    AppFixture app(o);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NIDOTECA_EXIT_OPEN_DB"), app.databasePath());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), app.configFolder());
    // Freed memory is overwritten, so that a use after free shows.
    env.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    child.setProcessEnvironment(env);
    // Passing the function's name makes the Qt Test program run this one slot and nothing else.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("programEndsWithTheSharedConnectionOpen")});
    QVERIFY(child.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    // A crash while the program shuts down shows as an abnormal exit, a failed check in the child
    // as a nonzero code.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(err));
    // Some sanitizers report an error and still let the program end with code 0, so the output is
    // searched as well.
    QVERIFY2(!err.contains(QStringLiteral("Sanitizer")), qPrintable(err));
    // The child's insert must have reached the file despite the missing close.
    QCOMPARE(app.openSecond()->scalar(QStringLiteral("SELECT count(*) FROM Gaiolas WHERE CodGaiola = 'Z9'")), QVariant(1LL));
}

// As at the start: the key is worked out on another thread, and what the
// connections then get is that key, one the engine takes as it is.
void DataLayerTest::keyWorkedOutAheadOpensTheFile()
{
    AppFixture app;
    const QByteArray password = SettingsStore::DatabasePassword().toUtf8();
    db::DerivedKey::prepare(app.databasePath(), password);
    const QByteArray key = db::DerivedKey::forFile(app.databasePath(), password);
    QVERIFY(key.startsWith("x'"));
    sqlite3* raw = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(app.databasePath()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
             SQLITE_OK);
    sqlite3_key(raw, key.constData(), int(key.size()));
    const int rc = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(raw);
    QCOMPARE(rc, SQLITE_OK);
    // And every connection opens on it, the shared one's too.
    for (const bool readOnly : {false, true})
        QVERIFY(db::Connection::open({app.databasePath(), QString::fromUtf8(password), readOnly})
                    ->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).toInt() > 0);
}

void DataLayerTest::pageCacheFollowsTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("mib");
    QTest::newRow("not set") << QVariant() << SettingsStore::DefaultPageCacheMiB;
    QTest::newRow("set") << QVariant(8) << 8;
    QTest::newRow("largest") << QVariant(4096) << 4096;
    QTest::newRow("zero") << QVariant(0) << SettingsStore::DefaultPageCacheMiB;
    QTest::newRow("negative") << QVariant(-64) << SettingsStore::DefaultPageCacheMiB;
    QTest::newRow("too large") << QVariant(5000) << SettingsStore::DefaultPageCacheMiB;
    QTest::newRow("not a number") << QVariant(QStringLiteral("muito")) << SettingsStore::DefaultPageCacheMiB;
}

// Every connection the program opens keeps as many pages as the setting says.
void DataLayerTest::pageCacheFollowsTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(int, mib);
    AppFixture app;
    {
        QSettings conf(SettingsStore::configFile(), QSettings::IniFormat);
        if (setting.isValid())
            conf.setValue(QStringLiteral("Database/PageCacheMiB"), setting);
        else
            conf.remove(QStringLiteral("Database/PageCacheMiB"));
    }
    const auto c = db::Connection::open({app.databasePath(), SettingsStore::DatabasePassword(), false});
    QCOMPARE(c->scalar(QStringLiteral("PRAGMA cache_size")).toLongLong(), -qint64(mib) * 1024);
}

void DataLayerTest::pageCacheGrowsWithTheFile_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("mib");
    constexpr qint64 MiB = 1024 * 1024;
    QTest::newRow("new database") << qint64(0) << SettingsStore::DefaultPageCacheMiB;
    QTest::newRow("250 MB") << 250 * MiB << SettingsStore::DefaultPageCacheMiB;
    QTest::newRow("1 GB") << 1024 * MiB << 128;
    QTest::newRow("2.5 GB") << 2560 * MiB << SettingsStore::LargestDefaultPageCacheMiB;
    QTest::newRow("20 GB") << 20480 * MiB << SettingsStore::LargestDefaultPageCacheMiB;
}

// Unless set, a large aviary's connections keep an eighth of its file, within bounds.
void DataLayerTest::pageCacheGrowsWithTheFile()
{
    QFETCH(qint64, bytes);
    QFETCH(int, mib);
    AppFixture app;
    QSettings(SettingsStore::configFile(), QSettings::IniFormat).remove(QStringLiteral("Database/PageCacheMiB"));
    QCOMPARE(SettingsStore::PageCacheMiB(bytes), mib);
    QSettings(SettingsStore::configFile(), QSettings::IniFormat).setValue(QStringLiteral("Database/PageCacheMiB"), 8);
    QCOMPARE(SettingsStore::PageCacheMiB(bytes), 8);
}

void DataLayerTest::money_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("cents");
    QTest::addColumn<QString>("display");
    QTest::newRow("whole") << "12" << 1200LL << "12.00 €";
    QTest::newRow("point") << "12.5" << 1250LL << "12.50 €";
    QTest::newRow("comma") << "0,07" << 7LL << "0.07 €";
    QTest::newRow("thousands") << "1 234.56 €" << 123456LL << "1 234.56 €";
    QTest::newRow("rounds third decimal") << "2.3456" << 235LL << "2.35 €";
    QTest::newRow("grouped, decimal comma") << "1.234,5" << 123450LL << "1 234.50 €";
    QTest::newRow("grouped, decimal point") << "1,234.5" << 123450LL << "1 234.50 €";
    QTest::newRow("negative") << "-3.1" << -310LL << "-3.10 €";
    QTest::newRow("millions") << "1234567" << 123456700LL << "1 234 567.00 €";
    QTest::newRow("negative thousands") << "-1000" << -100000LL << "-1 000.00 €";
    QTest::newRow("zero") << "0" << 0LL << "0.00 €";
}

void DataLayerTest::money()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, cents);
    QFETCH(QString, display);
    const auto m = Money::parse(text);
    QVERIFY(m.has_value());
    QCOMPARE(m->cents(), cents);
    QCOMPARE(m->toDisplayString(), display);
    // These refusals do not depend on the row and are simply repeated with each. The result is
    // empty, not zero, so unreadable text cannot pass for an amount of 0.
    QVERIFY(!Money::parse(QStringLiteral("doze")).has_value());
    QVERIFY(!Money::parse(QStringLiteral("1.2.3")).has_value());
    // A thousand and more, or one and a bit: nothing tells.
    QVERIFY(!Money::parse(QStringLiteral("1,234")).has_value());
    QVERIFY(!Money::parse(QStringLiteral("1.234")).has_value());
    QVERIFY(!Money::parse(QString()).has_value());
}

// Creates a QCoreApplication without any window system, which is enough here and also supplies the
// program's path for the test that starts itself.
QTEST_GUILESS_MAIN(DataLayerTest)
#include "DataLayerTest.moc"
