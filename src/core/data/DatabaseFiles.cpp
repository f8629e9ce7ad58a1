/*
 * Answers which files on disk make up a database and whether a path would reach one of them, and
 * does the low-level steps of writing files beside it. The path questions rest on resolved(),
 * which compares by name and works for files not yet there, and on sameFile(), which compares by
 * inode and needs both to exist. Nothing is kept between calls, so each answer holds only for the
 * moment it was asked.
 */
#include "core/data/DatabaseFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DatabaseFiles {

namespace {

bool statOf(const QString& path, struct stat& st)
{
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QString resolved(const QString& path)
{
    QFileInfo info(path);
    // The limit of 40 ends the walk when links point at each other in a circle.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info = QFileInfo(info.symLinkTarget());
    if (info.exists())
        return info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so only its folder is resolved
    // and the name put back: with /data a link to /srv/d, /data/new.db gives /srv/d/new.db.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    return statOf(a, sa) && statOf(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

qint64 linkCount(const QString& path)
{
    struct stat st {};
    return statOf(path, st) ? qint64(st.st_nlink) : 0;
}

QStringList of(const QString& databasePath)
{
    return {databasePath, databasePath + QStringLiteral("-wal"), databasePath + QStringLiteral("-shm"),
            databasePath + QStringLiteral("-journal")};
}

QString lockPath(const QString& databasePath)
{
    return resolved(databasePath) + QStringLiteral(".lock");
}

bool belongsTo(const QString& path, const QString& databasePath)
{
    const QString target = resolved(path);
    // The engine names its files after the database as it was opened, and
    // after the file the links lead to.
    QStringList files = of(databasePath) + of(resolved(databasePath));
    // The first test also catches a -wal or -journal that is not there yet; the second catches
    // hard links, whose resolved names differ.
    for (const QString& file : files)
        if (resolved(file) == target || sameFile(path, file))
            return true;
    return false;
}

QString folderProblem(const QString& folder)
{
    // The nearest of the folder and its parents that is there.
    QFileInfo there(QFileInfo(folder).absoluteFilePath());
    // A dangling link does not exist() either, but the walk must stop on it, or its parent would
    // be examined and the link never named.
    while (!there.exists() && !there.isSymLink() && !there.isRoot() && there.absoluteFilePath() != there.absolutePath())
        there = QFileInfo(there.absolutePath());
    const QString name = QDir::toNativeSeparators(there.absoluteFilePath());
    if (!there.exists())
        return QCoreApplication::translate("DatabaseFiles", "\"%1\" é uma ligação que não leva a lado nenhum").arg(name);
    if (!there.isDir())
        return QCoreApplication::translate("DatabaseFiles", "\"%1\" é um ficheiro, não uma pasta").arg(name);
    if (QStorageInfo(there.absoluteFilePath()).isReadOnly())
        return QCoreApplication::translate("DatabaseFiles", "\"%1\" está num disco só de leitura").arg(name);
    // Making a file in a folder takes both write and search permission on it.
    if (::access(QFile::encodeName(there.absoluteFilePath()).constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("DatabaseFiles", "sem permissão para escrever na pasta \"%1\"").arg(name);
    return {};
}

bool hasPendingLog(const QString& databasePath)
{
    const QFileInfo wal(databasePath + QStringLiteral("-wal"));
    return wal.exists() && wal.size() > 0;
}

bool createPrivate(const QString& path)
{
    // O_EXCL makes the existence check and the creation one step, so a file that appears meanwhile
    // is not overwritten.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // Whatever the process's umask, the owner alone.
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A read-only descriptor is enough: fsync flushes the file's data, whichever descriptor wrote
    // it.
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void syncFolder(const QString& folder)
{
    // A rename changes the folder's entries, not the file, so the folder itself is synced; a
    // failure is not reported.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace DatabaseFiles
