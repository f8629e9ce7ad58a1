#include "core/data/Backups.h"

#include "core/data/AppPaths.h"
#include "core/data/Connection.h"
#include "core/data/DatabaseFiles.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/NewDatabase.h"
#include "core/data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <sqlite3.h>
#include <tuple>

namespace Backups {

namespace {

const QString kStamp = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

QString baseName(const QString& databasePath)
{
    return QFileInfo(databasePath).completeBaseName();
}

QRegularExpression namePattern(const QString& databasePath)
{
    return QRegularExpression(QStringLiteral("^%1_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:-(\\d+))?\\.db$")
                                  .arg(QRegularExpression::escape(baseName(databasePath))));
}

} // namespace

// A name of the pattern that is free: a second backup in the same second gets "-2".
QString freeName(const QString& databasePath, const QDateTime& when)
{
    const QDir folder(folderFor(databasePath));
    const QString stem = baseName(databasePath) + QLatin1Char('_') + when.toString(kStamp);
    QString name = folder.filePath(stem + QStringLiteral(".db"));
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = folder.filePath(QStringLiteral("%1-%2.db").arg(stem).arg(n));
    return name;
}

// The Backups folder, made for its owner alone when it is missing.
QString ensureFolder(const QString& databasePath)
{
    const QString folder = folderFor(databasePath);
    if (QDir(folder).exists())
        return folder;
    if (!QDir().mkpath(folder))
        throw db::Error(QCoreApplication::translate("Backups", "Não foi possível criar a pasta das cópias \"%1\".").arg(folder), SQLITE_CANTOPEN);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

// The engine's online backup: page by page, within one read of the source.
// With `stop`, in steps, and ended (false) when it is set between two; a
// write to the source meanwhile makes the engine start again.
bool transfer(const db::ConnectionPtr& from, const db::ConnectionPtr& to, const QString& what,
              const std::atomic_bool* stop)
{
    sqlite3_backup* backup = sqlite3_backup_init(to->handle(), "main", from->handle(), "main");
    if (!backup)
        throw db::Error(QStringLiteral("%1: %2").arg(what, to->lastError()), sqlite3_errcode(to->handle()));
    int rc = SQLITE_OK;
    for (int waits = 0; waits < 200;) {
        if (stop && *stop) {
            sqlite3_backup_finish(backup);
            return false;
        }
        rc = sqlite3_backup_step(backup, stop ? 4096 : -1);
        if (rc == SQLITE_OK)
            continue;
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(50);
        ++waits;
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        const QString cause = sqlite3_errcode(to->handle()) != SQLITE_OK ? to->lastError() : from->lastError();
        throw db::Error(QStringLiteral("%1: %2").arg(what, cause), rc);
    }
    return true;
}

namespace {

db::ConnectionPtr openSource(const db::ConnectionInfo& source)
{
    db::ConnectionInfo info = source;
    info.readOnly = true;
    return db::Connection::open(info);
}

} // namespace

QString fileName(const QString& databasePath, const QDateTime& when)
{
    return baseName(databasePath) + QLatin1Char('_') + when.toString(kStamp) + QStringLiteral(".db");
}

QString folderFor(const QString& databasePath)
{
    return AppPaths::backupsOf(databasePath);
}

QStringList list(const QString& databasePath)
{
    const QRegularExpression pattern = namePattern(databasePath);
    const QDir folder(folderFor(databasePath));
    // By the time written; the same time, by name (then by the number a second
    // backup of the same second got).
    struct Found {
        QDateTime written;
        QString stamp;
        int number;
        QString path;
    };
    std::vector<Found> found;
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        const QString path = folder.filePath(name);
        found.push_back({QFileInfo(path).lastModified(), m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt(), path});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::tie(a.written, a.stamp, a.number) < std::tie(b.written, b.stamp, b.number);
    });
    QStringList out;
    for (const Found& f : found)
        out << f.path;
    return out;
}

namespace {

// The copy itself, into a database being made. False when stopped.
bool copyInto(const db::ConnectionInfo& source, NewDatabase& made, const std::atomic_bool* stop)
{
    const db::ConnectionPtr from = openSource(source);
    const QString what = QCoreApplication::translate("Backups", "Não foi possível copiar a base de dados \"%1\"").arg(source.path);
    if (Schema::tables(from).isEmpty())
        throw db::Error(QCoreApplication::translate("Backups", "%1: a base de dados está vazia: não tem nenhuma tabela").arg(what), SQLITE_EMPTY);
    return transfer(from, made.connection(), what, stop);
}

} // namespace

void copy(const db::ConnectionInfo& source, const QString& target)
{
    if (DatabaseFiles::belongsTo(target, source.path))
        throw db::Error(QCoreApplication::translate("Backups", "A cópia não pode ser escrita em \"%1\": é um ficheiro da própria base de dados.")
                            .arg(target),
                        SQLITE_MISUSE);
    // Unjournaled: an interrupted copy is only a temporary file, removed later.
    NewDatabase made(target, source.password, NewDatabase::Journal::None);
    copyInto(source, made, nullptr);
    made.place();
}

std::unique_ptr<NewDatabase> draft(const db::ConnectionInfo& source, const QDateTime& when, const std::atomic_bool* stop)
{
    ensureFolder(source.path);
    removeLeftovers(source.path);
    auto made = std::make_unique<NewDatabase>(freeName(source.path, when), source.password, NewDatabase::Journal::None);
    if (!copyInto(source, *made, stop))
        return nullptr;
    made->complete();
    return made;
}

QString place(NewDatabase& draft, const QString& databasePath, int keep)
{
    draft.place();
    if (keep > 0)
        prune(databasePath, keep, draft.path());
    return draft.path();
}

QString make(const db::ConnectionInfo& source, int keep, const QDateTime& when)
{
    const auto made = draft(source, when, nullptr);
    return place(*made, source.path, keep);
}

void prune(const QString& databasePath, int keep, const QString& written)
{
    const QStringList all = list(databasePath);
    const QRegularExpression pattern = namePattern(databasePath);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& file : all) {
        const QDateTime named =
            QDateTime::fromString(pattern.match(QFileInfo(file).fileName()).captured(1), kStamp);
        if (named.isValid() && named > now.addSecs(60))
            qCWarning(lcNidoteca, "backup named in the future (was the clock wrong?), kept by its age: %s",
                      qUtf8Printable(file));
    }
    qsizetype excess = all.size() - std::max(keep, 1);
    for (const QString& file : all) {
        if (excess <= 0)
            break;
        if (file == written)
            continue;
        if (!QFile::remove(file))
            qCWarning(lcNidoteca, "old backup not removed: %s", qUtf8Printable(file));
        --excess;
    }
}

void removeLeftovers(const QString& databasePath)
{
    if (databasePath.isEmpty())
        return;
    const QFileInfo database(databasePath);
    NewDatabase::removeLeftovers(database.absolutePath(), database.fileName());
    if (QDir(folderFor(databasePath)).exists())
        NewDatabase::removeLeftovers(folderFor(databasePath));
}

} // namespace Backups
