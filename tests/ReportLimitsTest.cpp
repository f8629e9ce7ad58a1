// A report template's query is the template writer's: one that never ends,
// wants every row or all the memory, or matches a pathological pattern stops
// with a message; in the viewer a slow report can be cancelled; a printed PDF
// never lands on the database.
#include "ReportFixture.h"
#include "TestSupport.h"

#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"
#include "app/frmMDI.h"
#include "reports/ReportView.h"
#include "reports/data/ReportEngine.h"
#include "reports/data/ReportError.h"
#include "reports/frmViewer.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using namespace report;

using TestSupport::bytesOf;

namespace {

const QString kEndless = QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) ");

QString listTemplate(const QString& query)
{
    return QStringLiteral("[Relatorio]\nTitulo = Sem fim\n[Consulta]\n%1\n[Coluna]\nCampo = A\n").arg(query);
}

void writeTemplate(const QString& name, const QString& text)
{
    QFile f(Engine::templatePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

db::Error failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::Error& e) {
        return e;
    }
    return db::Error(QStringLiteral("(no error)"), -1);
}

struct World {
    TestSupport::AppFixture app;
    World()
    {
        ReportFixture::fill(app.db());
        ReportFixture::installTemplates(app.folder());
        ReportFixture::registerDataSource(app.databasePath());
    }
};

struct AdminRun {
    int exitCode = -1;
    QString err;
};

AdminRun admin(const World& world, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), world.app.configFolder());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NIDOTECA_ADMIN), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class ReportLimitsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runawayQueries_data();
    void runawayQueries();
    void cancelStopsTheQuery();
    void toolStopsAtTheRowLimit();
    void toolStopsAtTheTimeLimit_data();
    void toolStopsAtTheTimeLimit();
    void viewerStopsAtTheTimeLimit();
    void viewerCancel();
    void outputIsNeverTheDatabase_data();
    void outputIsNeverTheDatabase();
};

void ReportLimitsTest::runawayQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<qint64>("maxMemory");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("cause");
    QTest::newRow("endless rows") << kEndless + QStringLiteral("SELECT n AS A FROM r") << QueryLimits::kMaxMemory
                                  << int(TooLarge) << "a consulta devolve mais de 250000 registos";
    QTest::newRow("rows past the memory budget")
        << kEndless + QStringLiteral("SELECT printf('%.*c', 100000, 'x') AS A FROM r") << qint64(16) << int(TooLarge)
        << "a consulta precisa de mais de 16 MB de memória";
    QTest::newRow("engine memory past the budget")
        << kEndless + QStringLiteral("SELECT max(A) AS A FROM (SELECT DISTINCT printf('%.*c', 1000, n) || n AS A FROM r)")
        << qint64(16) << int(TooLarge) << "a consulta precisa de mais de 16 MB de memória";
    QTest::newRow("one value too long") << QStringLiteral("SELECT length(randomblob(200000000)) AS A")
                                        << QueryLimits::kMaxMemory << int(SQLITE_TOOBIG) << "string or blob too big";
    QTest::newRow("pattern too long")
        << QStringLiteral("SELECT 1 AS A WHERE 'a' LIKE printf('%.*c', 5000, 'a')") << QueryLimits::kMaxMemory
        << int(SQLITE_ERROR) << "LIKE or GLOB pattern too complex";
    QTest::newRow("pattern too costly")
        << QStringLiteral("SELECT 1 AS A WHERE printf('%.*c', 200000, 'a') LIKE '%' || printf('%.*c', 900, 'a') || 'b'")
        << QueryLimits::kMaxMemory << int(SQLITE_ERROR) << "LIKE or GLOB pattern too complex";
}

void ReportLimitsTest::runawayQueries()
{
    QFETCH(QString, query);
    QFETCH(qint64, maxMemory);
    QFETCH(int, code);
    QFETCH(QString, cause);
    World world;
    writeTemplate(QStringLiteral("Fuga.rpt"), listTemplate(query));
    RunOptions options;
    options.limits.maxMemory = maxMemory << (maxMemory < 1024 ? 20 : 0);
    QElapsedTimer clock;
    clock.start();
    const db::Error e = failureOf([&] { Engine(options).open(Engine::templatePath(QStringLiteral("Fuga.rpt"))); });
    QVERIFY2(e.description().contains(cause), qPrintable(e.description()));
    QVERIFY2(e.description().startsWith(QStringLiteral("Modelo de listagem \"Fuga.rpt\": ")), qPrintable(e.description()));
    QCOMPARE(e.code() & (code < 1000 ? 0xff : 0xffff), code);
    qInfo("stopped after %lld ms", qint64(clock.elapsed()));
}

void ReportLimitsTest::cancelStopsTheQuery()
{
    World world;
    // No row ever comes out of this one: only the engine's own progress sees it.
    writeTemplate(QStringLiteral("Fuga.rpt"), listTemplate(kEndless + QStringLiteral("SELECT count(*) AS A FROM r")));
    auto cancel = std::make_shared<std::atomic_bool>(false);
    RunOptions options;
    options.limits.cancel = cancel;
    std::thread user([cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        *cancel = true;
    });
    const db::Error e = failureOf([&] { Engine(options).open(Engine::templatePath(QStringLiteral("Fuga.rpt"))); });
    user.join();
    QCOMPARE(e.code(), int(Cancelled));
    QVERIFY2(e.description().contains(QStringLiteral("a listagem foi cancelada")), qPrintable(e.description()));
}

void ReportLimitsTest::toolStopsAtTheRowLimit()
{
    World world;
    writeTemplate(QStringLiteral("Fuga.rpt"), listTemplate(kEndless + QStringLiteral("SELECT n AS A FROM r")));
    const QString pdf = world.app.folder() + QStringLiteral("/fuga.pdf");
    const AdminRun byPath = admin(world, {QStringLiteral("report"), Engine::templatePath(QStringLiteral("Fuga.rpt")),
                                          QStringLiteral("--db"), world.app.databasePath(), QStringLiteral("-o"), pdf});
    QCOMPARE(byPath.exitCode, 3);
    QVERIFY2(byPath.err.contains(QStringLiteral("Erro 1005: Modelo de listagem \"Fuga.rpt\": a consulta devolve mais de "
                                                "250000 registos")),
             qPrintable(byPath.err));
    QVERIFY(!QFile::exists(pdf));
}

void ReportLimitsTest::toolStopsAtTheTimeLimit_data()
{
    QTest::addColumn<QString>("setting"); // [Reports] Timeout, "" for none
    QTest::addColumn<QString>("option");  // --timeout, "" for none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    const QString oneSecond = QStringLiteral("Erro 1006: Modelo de listagem \"Fuga.rpt\": a consulta não acabou em "
                                             "1 segundo, o limite de tempo de uma listagem");
    QTest::newRow("the option") << "" << "1" << 3 << oneSecond;
    QTest::newRow("the setting") << "1" << "" << 3 << oneSecond;
    QTest::newRow("the option over the setting")
        << "600" << "2" << 3 << "a consulta não acabou em 2 segundos, o limite de tempo de uma listagem";
    QTest::newRow("no time at all") << "" << "0" << 2 << "--timeout";
    QTest::newRow("not a number") << "" << "1m" << 2 << "--timeout";
}

// No row ever comes out of the count: only the time limit ends it.
void ReportLimitsTest::toolStopsAtTheTimeLimit()
{
    QFETCH(QString, setting);
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    World world;
    if (!setting.isEmpty())
        QSettings(SettingsStore::configFile(), QSettings::IniFormat).setValue(QStringLiteral("Reports/Timeout"), setting);
    writeTemplate(QStringLiteral("Fuga.rpt"), listTemplate(kEndless + QStringLiteral("SELECT count(*) AS A FROM r")));
    const QString pdf = world.app.folder() + QStringLiteral("/fuga.pdf");
    QStringList args{QStringLiteral("report"), Engine::templatePath(QStringLiteral("Fuga.rpt")), QStringLiteral("--db"),
                     world.app.databasePath(), QStringLiteral("-o"), pdf};
    if (!option.isEmpty())
        args << QStringLiteral("--timeout") << option;
    QElapsedTimer clock;
    clock.start();
    const AdminRun r = admin(world, args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY(!QFile::exists(pdf));
    qInfo("ended after %lld ms", qint64(clock.elapsed()));
}

void ReportLimitsTest::viewerStopsAtTheTimeLimit()
{
    World world;
    QSettings(SettingsStore::configFile(), QSettings::IniFormat).setValue(QStringLiteral("Reports/Timeout"), 1);
    writeTemplate(QStringLiteral("Fuga.rpt"), listTemplate(kEndless + QStringLiteral("SELECT count(*) AS A FROM r")));
    TestSupport::MessageRecorder messages;
    frmMDI mdi;
    mdi.show();
    frmViewer::ShowReport(QStringLiteral("Fuga.rpt"));
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Error: 1006\n\rModelo de listagem \"Fuga.rpt\": a consulta não "
                                                          "acabou em 1 segundo, o limite de tempo de uma listagem; "
                                                          "restrinja a consulta ou aumente o limite")});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void ReportLimitsTest::viewerCancel()
{
    World world;
    TestSupport::MessageRecorder messages;
    frmMDI mdi;
    mdi.show();
    frmViewer* viewer = frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    QVERIFY(viewer && viewer->findChild<ReportView*>()->document());
    const report::Document* shown = viewer->findChild<ReportView*>()->document();
    const QString status = viewer->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text();
    writeTemplate(QStringLiteral("Fuga.rpt"), listTemplate(kEndless + QStringLiteral("SELECT count(*) AS A FROM r")));

    QString label, button;
    bool sawDialog = false;
    // The dialog comes after a moment; the breeder presses "Cancelar".
    std::function<void()> press = [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(50, press);
            return;
        }
        sawDialog = true;
        label = dialog->labelText();
        const auto buttons = dialog->findChildren<QPushButton*>();
        button = buttons.isEmpty() ? QString() : buttons.first()->text();
        const QString keep = qEnvironmentVariable("NIDOTECA_KEEP_PICTURES");
        if (!keep.isEmpty())
            mdi.grab().save(QDir(keep).filePath(QStringLiteral("viewer-progress.png")));
        if (!keep.isEmpty())
            dialog->grab().save(QDir(keep).filePath(QStringLiteral("viewer-progress-dialog.png")));
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
    };
    QTimer::singleShot(50, press);
    QElapsedTimer clock;
    clock.start();
    viewer->SetReport(QStringLiteral("Fuga.rpt"));
    QVERIFY(sawDialog);
    QVERIFY2(clock.elapsed() < 20000, "cancelling must stop the query");
    QCOMPARE(button, QStringLiteral("Cancelar"));
    QVERIFY2(label.contains(QStringLiteral("Fuga.rpt")), qPrintable(label));
    // The viewer is as it was: the same report, the same status, no message.
    QCOMPARE(viewer->findChild<ReportView*>()->document(), shown);
    QCOMPARE(viewer->Report(), QStringLiteral("Plantel.rpt"));
    QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("StatusBar_Text"))->text(), status);
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ReportLimitsTest::outputIsNeverTheDatabase_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("the database") << "{db}";
    QTest::newRow("its write-ahead log") << "{db}-wal";
    QTest::newRow("its shared memory") << "{db}-shm";
    QTest::newRow("its journal") << "{db}-journal";
    QTest::newRow("a symbolic link to it") << "{app}/link.pdf";
    QTest::newRow("a hard link to it") << "{app}/hard.pdf";
    QTest::newRow("through another folder name") << "{app}/../app/nidoteca.db";
}

void ReportLimitsTest::outputIsNeverTheDatabase()
{
    QFETCH(QString, output);
    World world;
    const QString db = world.app.databasePath();
    QVERIFY(QFile::link(db, world.app.folder() + QStringLiteral("/link.pdf")));
    QVERIFY(::link(QFile::encodeName(db).constData(), QFile::encodeName(world.app.folder() + QStringLiteral("/hard.pdf")).constData()) == 0);
    output.replace(QStringLiteral("{db}"), db).replace(QStringLiteral("{app}"), world.app.folder());
    world.app.db()->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray before = bytesOf(db);
    for (const QStringList& source : {QStringList{QStringLiteral("--db"), db}, QStringList{}}) {
        const AdminRun r = admin(world, QStringList{QStringLiteral("report"), QStringLiteral("Plantel.rpt")} + source
                                            + QStringList{QStringLiteral("-o"), output});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("é a base de dados")), qPrintable(r.err));
    }
    QCOMPARE(bytesOf(db), before);
    QCOMPARE(world.app.db()->scalar(QStringLiteral("SELECT count(*) FROM Passaros")), QVariant(5LL));
}

QTEST_MAIN(ReportLimitsTest)
#include "ReportLimitsTest.moc"
