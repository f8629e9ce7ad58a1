#include "core/data/BackupRestore.h"

#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DatabaseFiles.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/NewDatabase.h"
#include "core/data/SchemaCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace BackupRestore {

namespace {

// A backup worth restoring: the right password, sound pages, the whole schema
// and nothing that would act on its own.
void checkBackup(const db::ConnectionPtr& c, const QString& path)
{
    const QString where = QCoreApplication::translate("BackupRestore", "A cópia \"%1\" não pode ser restaurada").arg(path);
    // A damaged file gives one line per damaged page: the first says enough.
    QStringList problems;
    try {
        for (const QVariantList& row : c->rows(QStringLiteral("PRAGMA integrity_check")))
            for (const QString& line : row.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!line.startsWith(QLatin1String("*** in database")))
                    problems << line;
    } catch (const db::Error& e) {
        throw db::Error(QCoreApplication::translate("BackupRestore", "%1: está danificada: %2").arg(where, e.description()), e.code());
    }
    if (problems.value(0) != QLatin1String("ok")) {
        const QString more = problems.size() > 1 ? QCoreApplication::translate("BackupRestore", " (e mais %1 problemas)").arg(problems.size() - 1) : QString();
        throw db::Error(QStringLiteral("%1: está danificada: %2%3").arg(where, problems.value(0), more), SQLITE_CORRUPT);
    }
    QStringList refused;
    for (const SchemaCheck::Difference& d : SchemaCheck::differences(c))
        if (d.refusesRestore)
            refused << d.text;
    if (!refused.isEmpty())
        throw db::Error(QStringLiteral("%1: %2").arg(where, refused.join(QStringLiteral("; "))), SQLITE_CORRUPT);
}

// The database about to be replaced is the program's, under this name only,
// and holds nothing that only a write-ahead log knows.
void checkTarget(const QString& path)
{
    if (DbConnection::OpenByProgram(path))
        throw db::Error(QCoreApplication::translate("BackupRestore", "A base de dados \"%1\" está aberta no Nidoteca: feche o programa antes de "
                                       "restaurar uma cópia.")
                            .arg(path),
                        SQLITE_BUSY);
    // Under another name the program's lock beside it would not be seen.
    if (DatabaseFiles::linkCount(path) > 1)
        throw db::Error(QCoreApplication::translate("BackupRestore", "A base de dados \"%1\" tem mais do que um nome (ligações físicas): não se sabe se "
                                       "o programa a tem aberta por outro nome. Reponha a cópia no ficheiro que o "
                                       "programa abre.")
                            .arg(path),
                        SQLITE_BUSY);
    if (DatabaseFiles::hasPendingLog(path))
        throw db::Error(QCoreApplication::translate("BackupRestore", "A base de dados \"%1\" tem alterações por gravar no ficheiro \"%1-wal\" que "
                                       "nenhum programa tem aberto: abra-a no Nidoteca (que as grava) e feche-o antes "
                                       "de restaurar uma cópia.")
                            .arg(path),
                        SQLITE_BUSY);
}

} // namespace

QString restore(const QString& backup, const db::ConnectionInfo& database)
{
    if (DatabaseFiles::belongsTo(backup, database.path))
        throw db::Error(QCoreApplication::translate("BackupRestore", "A cópia \"%1\" é a própria base de dados.").arg(backup), SQLITE_MISUSE);
    const db::ConnectionPtr from = db::Connection::open(db::ConnectionInfo{backup, database.password, true});
    checkBackup(from, backup);
    checkTarget(database.path);
    Backups::removeLeftovers(database.path);
    const QString what = QCoreApplication::translate("BackupRestore", "Não foi possível restaurar a cópia em \"%1\"").arg(database.path);

    if (!QFileInfo::exists(database.path)) {
        NewDatabase made(database.path, database.password);
        Backups::transfer(from, made.connection(), what);
        made.place();
        return {};
    }
    Backups::ensureFolder(database.path);
    const QString kept = Backups::freeName(database.path, QDateTime::currentDateTime());

    db::ConnectionPtr to;
    try {
        to = db::Connection::open(database);
    } catch (const db::Error& e) {
        // Nothing the engine can read: the file itself is kept, moved aside whole.
        qCWarning(lcNidoteca, "database to be replaced does not open, kept as a file: %s", qUtf8Printable(e.description()));
        if ((e.code() & 0xff) == SQLITE_BUSY || (e.code() & 0xff) == SQLITE_READONLY)
            throw;
        const QFileDevice::Permissions mode = QFileInfo(database.path).permissions();
        const QStringList files = DatabaseFiles::of(database.path);
        for (const QString& file : files) {
            if (!QFileInfo::exists(file))
                continue;
            const QString aside = kept + file.mid(database.path.size());
            if (!QFile::rename(file, aside))
                throw db::Error(QCoreApplication::translate("BackupRestore", "%1: o ficheiro \"%2\" não pôde ser guardado em \"%3\".").arg(what, file, aside),
                                SQLITE_CANTOPEN);
        }
        NewDatabase made(database.path, database.password);
        Backups::transfer(from, made.connection(), what);
        made.place();
        // The restored database is as open to others as the file it replaced.
        QFile::setPermissions(database.path, mode);
        return kept;
    }
    // The database it replaces is itself a backup first, then the engine
    // writes the backup's pages into it in one transaction.
    Backups::copy(database, kept);
    Backups::transfer(from, to, what);
    return kept;
}

} // namespace BackupRestore
