// How long the automatic backup of a large aviary takes: the copy the program
// makes when it closes after a run that wrote. The program makes it after its
// window has gone, so the figure is how long the process stays on after that,
// not how long the close is held. Three figures: the whole copy (a write just
// before the close), the copy made ahead while the program is idle, and what
// the close then waits for (putting that copy in place).
//
//   BackupBench [FILE]
//   (FILE, or $NIDOTECA_BENCH_DB: a database made with `nidoteca-admin demo --birds 100000 --seasons 10 FILE`
//   and the password setting; without it, a demo aviary of 100 000 birds is made first)
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DemoData.h"
#include "core/data/NewDatabase.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

extern "C" int sqlite3_key(sqlite3* db, const void* pKey, int nKey);

namespace {

const char* const kUsage =
    "Usage: BackupBench [FILE]\n"
    "How long the automatic backup of a large aviary takes.\n"
    "FILE: a database made with \"nidoteca-admin demo --birds 100000 --seasons 10 FILE\"\n"
    "and the password setting; without it, a demo aviary of 100 000 birds is made\n"
    "in a temporary folder first.\n";

double seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// The floor under any backup: every page read (deciphered) and written
// (ciphered) again by the engine's own page copy, both files keyed with the
// same password and so the same cipher settings, nothing else done.
double rawPageCopy(const QString& from, const QString& to, const QByteArray& password)
{
    QFile::remove(to);
    QElapsedTimer t;
    t.start();
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(QFile::encodeName(to).constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (!password.isEmpty()) {
        sqlite3_key(src, password.constData(), int(password.size()));
        sqlite3_key(dst, password.constData(), int(password.size()));
    }
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    const int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(dst);
    if (b)
        sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        std::fprintf(stderr, "raw page copy failed: %s\n", sqlite3_errmsg(dst));
    sqlite3_close_v2(src);
    sqlite3_close_v2(dst);
    const double s = seconds(t);
    QFile::remove(to);
    return rc == SQLITE_DONE ? s : 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    QTextStream out(stdout);
    QTemporaryDir dir;
    QString path;
    QString password = SettingsStore::DatabasePassword();
    QElapsedTimer t;
    if (!args.isEmpty() || !qEnvironmentVariable("NIDOTECA_BENCH_DB").isEmpty()) {
        path = args.isEmpty() ? qEnvironmentVariable("NIDOTECA_BENCH_DB") : args.first();
    } else {
        path = dir.filePath(QStringLiteral("bench.db"));
        password = QStringLiteral("bench");
        t.start();
        NewDatabase made(path, password);
        Schema::fill(made.connection());
        DemoData::Options o;
        o.birds = 100000;
        o.seasons = 10;
        DemoData::populate(made.connection(), o);
        made.finish();
        out << "demo aviary of 100000 birds made in " << seconds(t) << " s\n";
    }
    const db::ConnectionInfo source{path, password, true};
    out << "database: " << path << ", " << QFileInfo(path).size() / (1024 * 1024) << " MB\n";
    out.flush();

    // Into a folder of its own, so a database given on the command line keeps its Backups/ as it was.
    const QString copies = dir.filePath(QStringLiteral("copias"));
    QDir().mkpath(copies);
    const auto report = [&out](const char* what, std::vector<double>& runs) {
        out << what << ": best " << *std::min_element(runs.begin(), runs.end()) << " s, worst "
            << *std::max_element(runs.begin(), runs.end()) << " s\n";
        out.flush();
    };
    std::vector<double> whole;
    for (int run = 0; run < 3; ++run) {
        const QString target = QDir(copies).filePath(QStringLiteral("copia-%1.db").arg(run));
        t.restart();
        Backups::copy(source, target);
        whole.push_back(seconds(t));
        out << "backup " << run + 1 << ": " << whole.back() << " s (" << QFileInfo(target).size() / (1024 * 1024)
            << " MB)\n";
        out.flush();
        QFile::remove(target);
    }
    report("whole backup at the close", whole);
    std::vector<double> raw;
    for (int run = 0; run < 3; ++run) {
        raw.push_back(rawPageCopy(path, QDir(copies).filePath(QStringLiteral("paginas.db")), password.toUtf8()));
        out << "raw page copy " << run + 1 << ": " << raw.back() << " s\n";
        out.flush();
    }
    report("raw page copy, same cipher settings", raw);
    BenchSupport::tableRatio("full backup vs every page read and rewritten with the same cipher",
                             *std::min_element(whole.begin(), whole.end()) * 1000,
                             *std::min_element(raw.begin(), raw.end()) * 1000, "ms", 2.0);

    // The same database under a name in the bench's folder: its Backups/ is the bench's.
    const QString linked = dir.filePath(QStringLiteral("aviario.db"));
    QFile::link(QFileInfo(path).absoluteFilePath(), linked);
    const db::ConnectionInfo ahead{linked, password, true};
    std::vector<double> drafts, places;
    for (int run = 0; run < 3; ++run) {
        t.restart();
        const auto draft = Backups::draft(ahead, QDateTime::currentDateTime().addSecs(run), nullptr);
        drafts.push_back(seconds(t));
        t.restart();
        const QString file = Backups::place(*draft, linked, 0);
        places.push_back(seconds(t));
        out << "made ahead " << run + 1 << ": " << drafts.back() << " s, then put in place at the close: "
            << places.back() << " s\n";
        out.flush();
        QFile::remove(file);
    }
    report("copy made ahead while idle", drafts);
    report("close with the copy made ahead", places);
    return 0;
}
