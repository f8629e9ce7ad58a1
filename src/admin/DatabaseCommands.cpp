#include "admin/DatabaseCommands.h"

#include "admin/AdminIo.h"
#include "core/data/AppPaths.h"
#include "core/data/BackupRestore.h"
#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DatabaseFiles.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/DemoData.h"
#include "core/data/NewDatabase.h"
#include "core/data/OutputFiles.h"
#include "core/data/Schema.h"
#include "core/data/SchemaCheck.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>

using AdminIo::err;
using AdminIo::isFileArgument;
using AdminIo::out;

namespace DatabaseCommands {

int create(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool ifMissing = args.removeAll(QStringLiteral("--if-missing")) > 0;
    if (!isFileArgument(args))
        return AdminIo::BadUsage;
    const QString path = args.first();
    const QFileInfo file(path);
    if (ifMissing && file.exists()) {
        // An empty file is what an interrupted create leaves: not a database to keep.
        if (!(file.isFile() && file.size() == 0)) {
            out() << "A base de dados já existe e fica como está: " << path << "\n";
            return 0;
        }
        if (!QFile::remove(path))
            throw db::Error(QStringLiteral("O ficheiro vazio \"%1\" não pôde ser substituído.").arg(path));
        out() << "O ficheiro estava vazio e é substituído: " << path << "\n";
    }
    Schema::createDatabase(path, SettingsStore::DatabasePassword());
    out() << "Base de dados criada: " << path << "\n";
    return 0;
}

int demo(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool replace = args.removeAll(QStringLiteral("--replace")) > 0;
    DemoData::Options o;
    int seed = int(o.seed);
    if (!AdminIo::takeNumber(args, QStringLiteral("--birds"), o.birds, 1, kMaxBirds)
        || !AdminIo::takeNumber(args, QStringLiteral("--seasons"), o.seasons, 1, kMaxSeasons)
        || !AdminIo::takeNumber(args, QStringLiteral("--seed"), seed, 0, std::numeric_limits<int>::max())
        || !isFileArgument(args))
        return AdminIo::BadUsage;
    o.seed = quint32(seed);
    const QString path = args.first();
    const QFileInfo target(path);
    const bool exists = target.exists() || target.isSymLink();
    if (exists && !replace) {
        err() << QCoreApplication::translate("nidoteca-admin",
                                             "Erro: o ficheiro \"%1\" já existe e fica como está. Indique outro "
                                             "ficheiro, ou acrescente --replace para o substituir (a base de dados "
                                             "substituída fica guardada na pasta Backups ao lado dela).")
                     .arg(path)
              << "\n";
        return 1;
    }
    const QString password = SettingsStore::DatabasePassword();
    DemoData::Summary s;
    QString kept;
    if (!exists) {
        NewDatabase made(path, password);
        Schema::fill(made.connection());
        s = DemoData::populate(made.connection(), o);
        made.finish();
    } else {
        // Made aside and put in place as a restore is: the same refusals (open in the
        // program, hard links, a pending log), and the replaced database kept first.
        QTemporaryDir aside(target.absolutePath() + QStringLiteral("/.demo-XXXXXX"));
        if (!aside.isValid())
            throw db::Error(QStringLiteral("Não foi possível escrever na pasta \"%1\".").arg(target.absolutePath()));
        const QString draft = aside.filePath(target.fileName());
        {
            NewDatabase made(draft, password);
            Schema::fill(made.connection());
            s = DemoData::populate(made.connection(), o);
            made.finish();
        }
        kept = BackupRestore::restore(draft, {path, password, false});
    }
    out() << "Aviário de demonstração criado: " << path << "\n"
          << "  aves: " << s.birds << " (arquivo: " << s.archived << ")\n"
          << "  ninhadas: " << s.clutches << ", ovos: " << s.eggs << ", contactos: " << s.contacts << "\n";
    if (!kept.isEmpty())
        out() << "A base de dados substituída ficou guardada em " << kept << "\n";
    return 0;
}

namespace {

// Changes a write-ahead log holds that no running program owns (an interrupted
// run, or a file reached under another name) are not the tool's to write into
// the database: reading it would end by doing so.
QString unownedLog(const QString& path)
{
    if (!DatabaseFiles::hasPendingLog(path) || DbConnection::OpenByProgram(path))
        return {};
    return QStringLiteral("A base de dados \"%1\" tem alterações por gravar no ficheiro \"%1-wal\" que nenhum programa "
                          "tem aberto: não são lidas nem gravadas. Abra-a no Nidoteca (que as grava) e feche-o antes.")
        .arg(path);
}

} // namespace

int check(const QStringList& args)
{
    if (!isFileArgument(args))
        return AdminIo::BadUsage;
    const QString path = args.first();
    if (const QString refused = unownedLog(path); !refused.isEmpty()) {
        out() << refused << "\n";
        return 1;
    }
    // Read-only: a check changes nothing, and works on a read-only copy.
    auto c = db::Connection::open({path, SettingsStore::DatabasePassword(), true});
    bool ok = true;
    for (const auto& row : c->rows(QStringLiteral("PRAGMA integrity_check"))) {
        out() << row.value(0).toString() << "\n";
        ok = ok && row.value(0).toString() == QLatin1String("ok");
    }
    if (const QString note = Schema::versionNote(c); !note.isEmpty())
        out() << note << "\n";
    // A version no program writes is a damaged header, whatever the tables say.
    if (SchemaVersion::of(c) < 0)
        ok = false;
    for (const SchemaCheck::Difference& problem : SchemaCheck::differences(c)) {
        out() << problem.text << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}

int backup(const QStringList& args)
{
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith(QLatin1String("--")))
        return AdminIo::BadUsage;
    const db::ConnectionInfo source{args.first(), SettingsStore::DatabasePassword(), true};
    if (QFileInfo(source.path).isDir())
        throw db::Error(QCoreApplication::translate("DatabaseCommands", "\"%1\" é uma pasta, não uma base de dados.")
                            .arg(source.path));
    if (!QFileInfo(source.path).isFile())
        throw db::Error(QStringLiteral("A base de dados \"%1\" não existe.").arg(source.path));
    if (const QString refused = unownedLog(source.path); !refused.isEmpty())
        throw db::Error(refused);
    QString written;
    if (args.size() == 1) {
        written = Backups::make(source, 0);
    } else {
        written = args.at(1);
        if (QFileInfo(written).isDir())
            written = QDir(written).filePath(Backups::fileName(source.path, QDateTime::currentDateTime()));
        // Never into a device or a pipe, nor over a file of the program's.
        OutputFiles::checkTarget(written, {source.path, {}});
        Backups::copy(source, written);
    }
    out() << "Cópia escrita: " << written << "\n";
    return 0;
}

int restore(const QStringList& args)
{
    if (args.size() != 2 || args.first().startsWith(QLatin1String("--")))
        return AdminIo::BadUsage;
    const QString target = args.at(1);
    // Into the installed program's own database before its first start: its folder is made first.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(AppPaths::databasePath()).absoluteFilePath())
        AppPaths::current().ensureDataFolder();
    const QString kept = BackupRestore::restore(args.at(0), {target, SettingsStore::DatabasePassword(), false});
    out() << "Cópia reposta em " << target << "\n";
    if (!kept.isEmpty())
        out() << "A base de dados substituída ficou guardada em " << kept << "\n";
    return 0;
}

} // namespace DatabaseCommands
