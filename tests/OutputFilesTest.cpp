// Files written where the user says (a report's PDF from the tool and from
// the viewer, a backup's OUT): never into a device or a pipe, never over one of
// the program's own files; an ordinary file is written.
#include "ReportFixture.h"
#include "TestSupport.h"

#include "core/data/Backups.h"
#include "core/data/DbConnection.h"
#include "core/data/SettingsStore.h"
#include "app/frmMDI.h"
#include "reports/ReportView.h"
#include "reports/ViewerDialogs.h"
#include "reports/frmViewer.h"

#include <QCryptographicHash>
#include <QtTest>

#include <sys/stat.h>

using TestSupport::AppFixture;

namespace {

// What a path is: its kind, and for a regular file its contents.
QByteArray fingerprint(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return "missing";
    if (!S_ISREG(st.st_mode))
        return QByteArray::number(quint32(st.st_mode & S_IFMT), 8) + ":" + QByteArray::number(quint64(st.st_rdev));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "unreadable";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

struct World {
    AppFixture app;
    QString out; // a folder of the user's for what is written
    QString backup;

    World()
    {
        ReportFixture::fill(app.db());
        ReportFixture::installTemplates(app.folder());
        ReportFixture::registerDataSource(app.databasePath());
        out = app.root() + QStringLiteral("/saidas");
        QDir().mkpath(out);
        ::mkfifo(QFile::encodeName(out + QStringLiteral("/pipe.pdf")).constData(), 0666);
        QFile::link(QStringLiteral("/dev/null"), out + QStringLiteral("/nulo.pdf"));
        backup = Backups::make({app.databasePath(), SettingsStore::DatabasePassword(), true}, 0,
                               QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
    }

    QString path(QString target) const
    {
        return target.replace(QStringLiteral("{out}"), out)
            .replace(QStringLiteral("{app}"), app.folder())
            .replace(QStringLiteral("{db}"), app.databasePath())
            .replace(QStringLiteral("{backup}"), backup)
            .replace(QStringLiteral("{config}"), app.configFolder());
    }
};

} // namespace

class OutputFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { qputenv("NIDOTECA_TODAY", ReportFixture::kToday); }
    void cleanup() { qunsetenv("NIDOTECA_TODAY"); }
    void targets_data();
    void targets();
};

void OutputFilesTest::targets_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal"); // what the refusal says; empty: written

    const struct {
        const char* name;
        const char* target;
        const char* refusal;
    } everyWriter[] = {
        {"a pipe", "{out}/pipe.pdf", "é um pipe"},
        {"a device, through a link", "{out}/nulo.pdf", "é um dispositivo"},
        {"a backup", "{backup}", "pasta das cópias de segurança"},
        {"a new file among the backups", "{app}/Backups/nova.pdf", "pasta das cópias de segurança"},
        {"the password setting", "{config}/Nidoteca/nidoteca.conf", "definições do programa"},
        {"the program's lock", "{db}.lock", "é a base de dados"},
        {"the database's log", "{db}-wal", "é a base de dados"},
        {"an ordinary file", "{out}/lista.pdf", ""},
    };
    for (const char* writer : {"report", "backup", "export"})
        for (const auto& row : everyWriter)
            QTest::addRow("%s: %s", writer, row.name) << writer << row.target << QString::fromUtf8(row.refusal);
    // The template being printed, given by its path, and the templates of the program.
    QTest::newRow("report: the template it prints") << "report" << "{app}/Listagens/Plantel.rpt" << "está a ser lido";
    QTest::newRow("export: a template") << "export" << "{app}/Listagens/Arquivo.rpt" << "modelos de listagem";
}

// The tool runs as a user bound by file modes, so that a failed refusal could
// not reach a device; the viewer runs in the test, and is given a device only
// when the test is not root.
void OutputFilesTest::targets()
{
    QFETCH(QString, writer);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    if (TestSupport::rootWithoutUser())
        QSKIP("running as root without a user \"nobody\" to drop to");
    World w;
    const QString path = w.path(target);
    const QByteArray device = fingerprint(QStringLiteral("/dev/null"));

    // Taken just before the write, and compared just after: the program's
    // own files change as it runs and closes.
    QByteArray before, after;
    QString said;
    bool written = false;
    if (writer == QLatin1String("export")) {
        if (::geteuid() == 0 && target.contains(QLatin1String("nulo")))
            QSKIP("root would replace the device itself if the refusal failed");
        TestSupport::MessageRecorder messages;
        frmMDI mdi;
        mdi.show();
        frmViewer* v = frmViewer::ShowReport(QStringLiteral("Arquivo.rpt"));
        QVERIFY(v && v->findChild<ReportView*>()->document());
        ViewerDialogs::setSaveResponder([&](const QString&) { return path; });
        before = fingerprint(path);
        v->findChild<ReportView*>()->findChild<QAction*>(QStringLiteral("actExportPdf"))->trigger();
        after = fingerprint(path);
        ViewerDialogs::setSaveResponder(nullptr);
        said = messages.lastText();
        written = messages.messages.isEmpty();
    } else {
        const passwd* user = TestSupport::unprivilegedUser();
        DbConnection::Close();
        TestSupport::handOver(w.app.root(), w.app.root(), user);
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QStringList args = writer == QLatin1String("report")
            ? QStringList{QStringLiteral("report"), w.app.folder() + QStringLiteral("/Listagens/Plantel.rpt"),
                          QStringLiteral("--db"), w.app.databasePath(), QStringLiteral("-o"), path}
            : QStringList{QStringLiteral("backup"), w.app.databasePath(), path};
        // The program has the database open meanwhile: its lock is there.
        DbConnection::Open({w.app.databasePath(), SettingsStore::DatabasePassword(), false});
        before = fingerprint(path);
        const TestSupport::AdminRun r = TestSupport::runAdmin(args, user, env);
        after = fingerprint(path);
        said = r.err;
        written = r.exitCode == 0;
    }

    if (refusal.isEmpty()) {
        QVERIFY2(written, qPrintable(said));
        QVERIFY(QFileInfo(path).isFile() && QFileInfo(path).size() > 0);
        return;
    }
    QVERIFY2(!written, qPrintable(path));
    QVERIFY2(said.contains(refusal) && said.contains(QStringLiteral("não é escrito")), qPrintable(said));
    QCOMPARE(after, before);
    QCOMPARE(fingerprint(QStringLiteral("/dev/null")), device);
}

QTEST_MAIN(OutputFilesTest)
#include "OutputFilesTest.moc"
