#include "core/data/DbConnection.h"

#include "core/data/DatabaseFiles.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/Schema.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/SchemaVersion.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <memory>
#include <sqlite3.h>

namespace DbConnection {

namespace {
db::ConnectionPtr g_connection;
db::ConnectionInfo g_info;
QString g_openError;
QString g_readOnlyCause;
int g_openCode = 0;
std::unique_ptr<QLockFile> g_lock;

// SQLite's code for "the file is empty" is not used by the engine itself
// for opening; here it marks a file without tables.
constexpr int kEmptyFile = SQLITE_EMPTY;
}

void Open(const db::ConnectionInfo& info)
{
    g_info = info;
    g_connection.reset();
    g_lock.reset();
    g_openError.clear();
    g_readOnlyCause.clear();
    g_openCode = 0;
    try {
        auto c = db::Connection::open(info);
        if (Schema::tables(c).isEmpty())
            throw db::Error(QCoreApplication::translate("DbConnection", "Não foi possível abrir a base de dados \"%1\": o ficheiro não tem "
                                           "nenhuma tabela (está vazio ou por acabar)")
                                .arg(info.path),
                            kEmptyFile);
        // A file of an earlier version is brought up to this program's before any screen reads it.
        SchemaUpgrade::upgrade(c, SettingsStore::BackupsToKeep());
        // A later program's file is read, never written: what it keeps that this
        // program does not know would be left inconsistent by our writes.
        if (const int version = SchemaVersion::of(c); SchemaVersion::isNewer(version)) {
            g_readOnlyCause = SchemaVersion::newerText(version);
            if (!info.readOnly) {
                c.reset();
                g_info.readOnly = true;
                c = db::Connection::open(g_info);
            }
            qCWarning(lcNidoteca, "database %s has schema version %d, newer than this program's %d: opened read-only",
                      qUtf8Printable(info.path), version, SchemaVersion::current());
        }
        g_connection = std::move(c);
    } catch (const db::Error& e) {
        g_openError = e.description();
        g_openCode = e.code() ? e.code() : SQLITE_ERROR;
        throw;
    }
    g_lock = std::make_unique<QLockFile>(DatabaseFiles::lockPath(info.path));
    g_lock->setStaleLockTime(0);
    // A folder that cannot take the lock file cannot take a restore either.
    if (!g_lock->tryLock(0))
        g_lock.reset();
    else
        QFile::setPermissions(DatabaseFiles::lockPath(info.path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

db::ConnectionPtr get()
{
    if (!g_connection)
        throw db::Error(g_openError.isEmpty() ? QCoreApplication::translate("DbConnection", "A base de dados não está aberta.") : g_openError);
    return g_connection;
}

bool IsOpen()
{
    return bool(g_connection);
}

db::ConnectionInfo info()
{
    return g_info;
}

void Close()
{
    g_connection.reset();
    g_lock.reset();
}

QString OpenFailure()
{
    if (!g_openCode)
        return {};
    const QFileInfo file(g_info.path);
    switch (g_openCode & 0xff) {
    case SQLITE_CANTOPEN:
        if (file.isDir())
            return QCoreApplication::translate("DbConnection", "é uma pasta, não um ficheiro");
        if (!file.exists()) {
            // Not there because its folder cannot be (a file in the way, a read-only disk): that is the cause.
            if (const QString why = DatabaseFiles::folderProblem(file.absolutePath()); !why.isEmpty())
                return QCoreApplication::translate("DbConnection", "o ficheiro não existe e não pode ser criado: %1")
                    .arg(why);
            return QCoreApplication::translate("DbConnection", "o ficheiro não existe");
        }
        if (!file.isReadable())
            return QCoreApplication::translate("DbConnection", "sem permissão para ler o ficheiro");
        if (!QFileInfo(file.absolutePath()).isWritable())
            return QCoreApplication::translate("DbConnection", "sem permissão para escrever na pasta do ficheiro");
        break;
    case SQLITE_NOTADB:
        return QCoreApplication::translate("DbConnection", "palavra-passe errada ou o ficheiro não é uma base de dados");
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QCoreApplication::translate("DbConnection", "sem permissão para escrever no ficheiro");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("DbConnection", "o ficheiro está em uso por outro programa");
    case kEmptyFile:
        return QCoreApplication::translate("DbConnection", "o ficheiro está vazio");
    case SQLITE_FULL:
        return QCoreApplication::translate("DbConnection", "o disco está cheio");
    default:
        break;
    }
    // Anything else in the engine's own words, without the file (said apart).
    QString cause = g_openError;
    const int colon = cause.indexOf(QStringLiteral("\": "));
    if (colon >= 0)
        cause = cause.mid(colon + 3);
    return cause;
}

QString OpenFailureMessage()
{
    const QString cause = OpenFailure();
    if (cause.isEmpty() || IsOpen())
        return {};
    return QCoreApplication::translate("DbConnection", "Base de dados não aberta: %1 (%2)").arg(cause, QDir::toNativeSeparators(g_info.path));
}

QString ReadOnlyCause()
{
    return IsOpen() ? g_readOnlyCause : QString();
}

QString StateMessage()
{
    if (const QString cause = ReadOnlyCause(); !cause.isEmpty())
        return QCoreApplication::translate("DbConnection", "Base de dados só para leitura: %1; nada do que mudar é "
                                                           "gravado (%2)")
            .arg(cause, QDir::toNativeSeparators(g_info.path));
    return OpenFailureMessage();
}

bool OpenByProgram(const QString& databasePath)
{
    // This process: the same file, by device and inode, whatever the name.
    if (g_lock && DatabaseFiles::sameFile(g_info.path, databasePath))
        return true;
    // Another one holds the lock beside the file the links lead to. A file
    // with one name has one such place; restore refuses files with more.
    QLockFile probe(DatabaseFiles::lockPath(databasePath));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

} // namespace DbConnection
