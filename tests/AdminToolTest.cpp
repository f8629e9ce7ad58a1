// nidoteca-admin: help and usage errors, create, a repeatable demo aviary (and one over a file), check.
#include "core/data/Connection.h"
#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using TestSupport::AppFixture;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run admin(const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment()); // carries XDG_CONFIG_HOME of the fixture
    p.start(QStringLiteral(NIDOTECA_ADMIN), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A fingerprint of what a database holds, table by table.
QByteArray fingerprint(const QString& path)
{
    auto c = db::Connection::open({path, SettingsStore::DatabasePassword(), true});
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const char* table : {"Passaros", "Arquivo_Passaros", "Criações", "Criações_Lin", "Contactos", "Premios", "Raca"}) {
        auto s = c->prepare(QStringLiteral("SELECT * FROM [%1] ORDER BY 1, 2").arg(QString::fromUtf8(table)));
        while (s.next())
            for (const QVariant& v : s.row())
                h.addData(v.toString().toUtf8() + '|');
    }
    return h.result();
}

} // namespace

class AdminToolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void badArguments_data();
    void badArguments();
    void helpAskedFor_data();
    void helpAskedFor();
    void demoOverAnExistingFile();
    void readmeTableMatchesTheHelp();
    void createOnceOnly();
    void demoIsRepeatableAndComplete();
    void checkNeedsThePassword();
};

void AdminToolTest::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"apagar", "x.db"};
    QTest::newRow("create without file") << QStringList{"create"};
    QTest::newRow("create two files") << QStringList{"create", "a.db", "b.db"};
    QTest::newRow("demo bad number") << QStringList{"demo", "--birds", "muitas", "x.db"};
    QTest::newRow("demo missing number") << QStringList{"demo", "x.db", "--birds"};
    QTest::newRow("demo zero seasons") << QStringList{"demo", "--seasons", "0", "x.db"};
}

void AdminToolTest::badArguments()
{
    QFETCH(QStringList, args);
    AppFixture app;
    const Run r = admin(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("Uso:")), qPrintable(r.err));
    QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
}

void AdminToolTest::helpAskedFor_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("answer"); // a pattern of the whole output
    QTest::newRow("--help") << QStringList{"--help"} << "Uso:\\n  nidoteca-admin where\\n.*Estado de saída:.*\\n  3 .*";
    QTest::newRow("-h") << QStringList{"-h"} << "Uso:\\n  nidoteca-admin where\\n.*";
    QTest::newRow("help") << QStringList{"help"} << "Uso:\\n  nidoteca-admin where\\n.*";
    QTest::newRow("--version") << QStringList{"--version"} << "nidoteca-admin \\d+\\.\\d+\\.\\d+\\n";
}

// Help asked for is an answer: standard output, success, nothing on standard error.
void AdminToolTest::helpAskedFor()
{
    QFETCH(QStringList, args);
    QFETCH(QString, answer);
    AppFixture app;
    const Run r = admin(args);
    QCOMPARE(r.exitCode, 0);
    const QRegularExpression whole(QRegularExpression::anchoredPattern(answer),
                                   QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(whole.match(r.out).hasMatch(), qPrintable(r.out));
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
}

void AdminToolTest::demoOverAnExistingFile()
{
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/aviario.db");
    const QStringList small{QStringLiteral("--birds"), QStringLiteral("30"), QStringLiteral("--seasons"), QStringLiteral("1")};
    QCOMPARE(admin({QStringLiteral("create"), path}).exitCode, 0);
    const QByteArray mine = fingerprint(path);

    // Refused, saying what to do instead, and the file left as it was.
    const Run refused = admin(QStringList{QStringLiteral("demo")} + small + QStringList{path});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("já existe")) && refused.err.contains(QStringLiteral("outro ficheiro"))
                 && refused.err.contains(QStringLiteral("--replace")),
             qPrintable(refused.err));
    QCOMPARE(fingerprint(path), mine);

    // Replaced on request, with the replaced database kept in Backups/.
    const Run replaced = admin(QStringList{QStringLiteral("demo")} + small + QStringList{QStringLiteral("--replace"), path});
    QVERIFY2(replaced.exitCode == 0, qPrintable(replaced.err));
    auto c = db::Connection::open({path, SettingsStore::DatabasePassword(), true});
    QCOMPARE(c->scalar(QStringLiteral("SELECT (SELECT count(*) FROM Passaros) + (SELECT count(*) FROM Arquivo_Passaros)")),
             QVariant(30LL));
    c.reset();
    const QStringList kept = QDir(app.folder() + QStringLiteral("/Backups")).entryList({QStringLiteral("aviario_*.db")});
    QCOMPARE(kept.size(), 1);
    QVERIFY2(replaced.out.contains(kept.first()), qPrintable(replaced.out));
    QCOMPARE(fingerprint(app.folder() + QStringLiteral("/Backups/") + kept.first()), mine);
    // Nothing of the work aside is left in the folder.
    QCOMPARE(QDir(app.folder()).entryList({QStringLiteral(".demo-*")}, QDir::AllEntries | QDir::Hidden), QStringList());
}

void AdminToolTest::createOnceOnly()
{
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/novo.db");
    QCOMPARE(admin({QStringLiteral("create"), path}).exitCode, 0);
    auto c = db::Connection::open({path, SettingsStore::DatabasePassword(), true});
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Sexo")), QVariant(3LL));
    c->execute(QStringLiteral("SELECT 1"));
    const Run again = admin({QStringLiteral("create"), path});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains(QStringLiteral("já existe")), qPrintable(again.err));
    QCOMPARE(admin({QStringLiteral("create"), QStringLiteral("--if-missing"), path}).exitCode, 0);
    QCOMPARE(admin({QStringLiteral("check"), path}).exitCode, 0);
}

void AdminToolTest::demoIsRepeatableAndComplete()
{
    qputenv("NIDOTECA_TODAY", "2026-06-15");
    AppFixture app;
    const QString a = app.folder() + QStringLiteral("/a.db"), b = app.folder() + QStringLiteral("/b.db");
    const QStringList options{QStringLiteral("--birds"), QStringLiteral("400"), QStringLiteral("--seasons"), QStringLiteral("3")};
    const Run ra = admin(QStringList{QStringLiteral("demo")} + options + QStringList{a});
    QCOMPARE(ra.exitCode, 0);
    QCOMPARE(admin(QStringList{QStringLiteral("demo")} + options + QStringList{b}).exitCode, 0);
    QCOMPARE(fingerprint(a), fingerprint(b));
    const Run other = admin({QStringLiteral("demo"), QStringLiteral("--seed"), QStringLiteral("7"),
                             QStringLiteral("--birds"), QStringLiteral("400"), app.folder() + QStringLiteral("/c.db")});
    QCOMPARE(other.exitCode, 0);
    QVERIFY(fingerprint(a) != fingerprint(app.folder() + QStringLiteral("/c.db")));
    qunsetenv("NIDOTECA_TODAY");

    auto c = db::Connection::open({a, SettingsStore::DatabasePassword(), true});
    const auto count = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toLongLong(); };
    QCOMPARE(count("SELECT (SELECT count(*) FROM Passaros) + (SELECT count(*) FROM Arquivo_Passaros)"), 400);
    QVERIFY(count("SELECT count(*) FROM Arquivo_Passaros") > 0);
    QCOMPARE(count("SELECT count(DISTINCT Ano) FROM Criações"), 3);
    QVERIFY(count("SELECT count(DISTINCT Espécie) FROM Passaros") >= 6);
    QVERIFY(count("SELECT count(DISTINCT Raça) FROM Passaros") > 6);
    // Every outcome, and eggs still waiting for one.
    QCOMPARE(count("SELECT count(DISTINCT Estado) FROM Criações_Lin WHERE Estado IS NOT NULL"),
             count("SELECT count(*) FROM Ovo_Estado"));
    QVERIFY(count("SELECT count(*) FROM Criações_Lin WHERE Estado IS NULL") > 0);
    // Chicks copied to the stock keep their clutch, so pedigrees can be found.
    QVERIFY(count("SELECT count(*) FROM Passaros p JOIN Criações_Lin l ON l.Identificação = p.Identificação "
                  "AND l.Loc = 'P' AND l.Ninhada = p.Ninhada WHERE p.Raça = 'Cria'") > 0);
    QCOMPARE(count("SELECT count(*) FROM Criações_Lin WHERE Loc = 'P' AND Identificação IS NULL"), 0);
    // Clutch numbers: prefix, year, four-digit sequence.
    QCOMPARE(count("SELECT count(*) FROM Criações c JOIN Especies e ON e.Nome = c.Espécie "
                   "WHERE c.Ninhada NOT LIKE e.Prefixo || '!_' || c.Ano || '!_____' ESCAPE '!'"), 0);
    QCOMPARE(count("SELECT count(*) FROM InfPessoal"), 1);
    QVERIFY(count("SELECT count(*) FROM Premios") > 0);
    QVERIFY(count("SELECT count(*) FROM Contactos") > 0);
    QCOMPARE(count("SELECT count(*) FROM Passaros p LEFT JOIN Passaros_Estado s ON s.CodEstado = p.Estado WHERE s.CodEstado IS NULL"), 0);
    QVERIFY(ra.out.contains(QStringLiteral("ovos:")));
}

void AdminToolTest::checkNeedsThePassword()
{
    AppFixture app;
    const QString path = app.folder() + QStringLiteral("/x.db");
    QCOMPARE(admin({QStringLiteral("create"), path}).exitCode, 0);
    QVERIFY(SettingsStore::setDatabasePassword(QStringLiteral("outra")));
    const Run r = admin({QStringLiteral("check"), path});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("file is encrypted or is not a database")), qPrintable(r.err));
    QVERIFY(!r.err.contains(QStringLiteral("outra")));
}

// The README's table of commands is the help's: every command, with its options.
void AdminToolTest::readmeTableMatchesTheHelp()
{
    AppFixture app;
    const Run help = admin({QStringLiteral("--help")});
    QFile file(QStringLiteral(NIDOTECA_SOURCE_DIR "/README.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\|"), QStringLiteral("|"));
    const QRegularExpression command(QStringLiteral("^  nidoteca-admin ([a-z][a-z-]*)( .*)?$"),
                                     QRegularExpression::MultilineOption);
    int commands = 0;
    for (auto m = command.globalMatch(help.out); m.hasNext(); ++commands) {
        const QRegularExpressionMatch c = m.next();
        const QRegularExpression inReadme(QStringLiteral("^\\| `") + QRegularExpression::escape(c.captured(1))
                                              + QStringLiteral("[ `]"),
                                          QRegularExpression::MultilineOption);
        QVERIFY2(inReadme.match(readme).hasMatch(), qPrintable(c.captured(1) + QStringLiteral(" is not in the README")));
        const QRegularExpression option(QStringLiteral("--[a-z-]+"));
        const QString line = readme.section(QStringLiteral("\n| `") + c.captured(1), 1, 1).section(QLatin1Char('\n'), 0, 0);
        for (auto o = option.globalMatch(c.captured(2)); o.hasNext();) {
            const QString name = o.next().captured(0);
            QVERIFY2(line.contains(name), qPrintable(c.captured(1) + QStringLiteral(" ") + name + QStringLiteral(" is not in the README")));
        }
    }
    QVERIFY(commands >= 13);
}

QTEST_GUILESS_MAIN(AdminToolTest)
#include "AdminToolTest.moc"
