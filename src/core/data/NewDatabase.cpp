#include "core/data/NewDatabase.h"

#include "core/data/DatabaseFiles.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

const QString kPartial = QStringLiteral(".parcial-");

QString lockOf(const QString& temporary)
{
    return temporary + QStringLiteral(".lock");
}

// A lock on a temporary file's name, taken at once or not at all. A lock whose
// process has ended counts as free.
std::unique_ptr<QLockFile> lockName(const QString& temporary)
{
    auto lock = std::make_unique<QLockFile>(lockOf(temporary));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    QFile::setPermissions(lockOf(temporary), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return lock;
}

} // namespace

NewDatabase::NewDatabase(const QString& path, const QString& password, Journal journal)
    : m_path(path), m_password(password), m_journal(journal)
{
    if (password.isEmpty())
        throw db::Error(QCoreApplication::translate("NewDatabase", "Não é possível criar a base de dados \"%1\" sem palavra-passe: a definição "
                                       "DatabasePassword está vazia, e a base de dados ficaria por cifrar.")
                            .arg(path),
                        SQLITE_MISUSE);
    // A name the platform's decoding could not read would reach another file.
    if (path.contains(QChar::ReplacementCharacter))
        throw db::Error(QCoreApplication::translate("NewDatabase", "Não foi possível abrir a base de dados \"%1\": unable to open database file (o "
                                       "nome do ficheiro não é texto UTF-8 válido)")
                            .arg(path),
                        SQLITE_CANTOPEN);
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        throw db::Error(QCoreApplication::translate("NewDatabase", "O ficheiro \"%1\" já existe.").arg(path), SQLITE_CANTOPEN);
    const QFileInfo file(path);
    removeLeftovers(file.absolutePath(), file.fileName());

    for (int attempt = 0; attempt < 16 && m_temporary.isEmpty(); ++attempt) {
        const QString candidate = QStringLiteral("%1%2%3").arg(path, kPartial).arg(
            QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QLatin1Char('0'));
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        auto lock = lockName(candidate);
        if (!lock)
            continue;
        if (!DatabaseFiles::createPrivate(candidate))
            break;
        m_lock = std::move(lock);
        m_temporary = candidate;
    }
    if (m_temporary.isEmpty())
        throw db::Error(QCoreApplication::translate("NewDatabase", "Não foi possível criar a base de dados \"%1\": a pasta não aceita ficheiros novos.")
                            .arg(path),
                        SQLITE_CANTOPEN);
    try {
        m_connection = db::Connection::open(db::ConnectionInfo{m_temporary, password, false}, db::Connection::Mode::Create);
        if (m_journal == Journal::None) {
            m_connection->scalar(QStringLiteral("PRAGMA journal_mode = OFF"));
            m_connection->execute(QStringLiteral("PRAGMA synchronous = OFF"));
        }
    } catch (...) {
        discard();
        throw;
    }
}

NewDatabase::~NewDatabase()
{
    if (!m_temporary.isEmpty())
        discard();
}

void NewDatabase::discard()
{
    m_connection.reset();
    for (const QString& file : DatabaseFiles::of(m_temporary))
        QFile::remove(file);
    m_temporary.clear();
    m_lock.reset();
}

void NewDatabase::complete()
{
    if (m_temporary.isEmpty())
        throw db::Error(QCoreApplication::translate("NewDatabase", "A base de dados \"%1\" já foi concluída.").arg(m_path), SQLITE_MISUSE);
    if (!m_connection)
        return;
    try {
        // A database of this program keeps its changes in a write-ahead log,
        // however it was written.
        if (m_journal == Journal::None)
            m_connection->scalar(QStringLiteral("PRAGMA journal_mode = WAL"));
        // Everything into the one file: a lone file is the whole database.
        m_connection->scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (m_connection.use_count() != 1)
            throw db::Error(QCoreApplication::translate("NewDatabase", "A base de dados \"%1\" ainda está a ser usada.").arg(m_path), SQLITE_BUSY);
        m_connection.reset();
        if (QFileInfo(m_temporary + QStringLiteral("-wal")).exists())
            throw db::Error(QCoreApplication::translate("NewDatabase", "Não foi possível concluir a base de dados \"%1\".").arg(m_path), SQLITE_IOERR);
        if (!DatabaseFiles::syncFile(m_temporary))
            throw db::Error(QCoreApplication::translate("NewDatabase", "Não foi possível gravar a base de dados \"%1\" no disco.").arg(m_path),
                            SQLITE_IOERR);
    } catch (...) {
        discard();
        throw;
    }
}

void NewDatabase::place()
{
    complete();
    try {
        // Never over a file that appeared meanwhile.
        QFile file(m_temporary);
        if (!file.rename(m_path))
            throw db::Error(QCoreApplication::translate("NewDatabase", "Não foi possível pôr a base de dados no lugar de \"%1\": %2")
                                .arg(m_path, QFileInfo::exists(m_path) ? QCoreApplication::translate("NewDatabase", "o ficheiro já existe")
                                                                       : file.errorString()),
                            SQLITE_CANTOPEN);
    } catch (...) {
        discard();
        throw;
    }
    m_temporary.clear();
    m_lock.reset();
    DatabaseFiles::syncFolder(QFileInfo(m_path).absolutePath());
}

db::ConnectionPtr NewDatabase::finish()
{
    place();
    return db::Connection::open(db::ConnectionInfo{m_path, m_password, false});
}

QStringList NewDatabase::removeLeftovers(const QString& folder, const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(.+\\.parcial-[0-9a-f]{6})(-wal|-shm|-journal|\\.lock)?$"));
    const QDir dir(folder);
    const QStringList filter{QLatin1Char('*') + kPartial + QLatin1Char('*')};
    // The temporary files by the name they were made under, with their companions.
    QMap<QString, QStringList> made;
    for (const QString& entry : dir.entryList(filter, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = pattern.match(entry);
        if (m.hasMatch() && (name.isEmpty() || m.captured(1).chopped(6) == name + kPartial))
            made[m.captured(1)] << entry;
    }
    QStringList removed;
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        const QString temporary = dir.filePath(it.key());
        // A process still writing it holds its lock.
        const auto lock = lockName(temporary);
        if (!lock)
            continue;
        for (const QString& entry : it.value()) {
            const QString file = dir.filePath(entry);
            if (file == lockOf(temporary))
                continue;
            if (QFile::remove(file))
                removed << file;
            else
                qCWarning(lcNidoteca, "leftover of an interrupted write not removed: %s", qUtf8Printable(file));
        }
    }
    if (!removed.isEmpty())
        qCInfo(lcNidoteca, "removed what an interrupted write left: %s", qUtf8Printable(removed.join(QStringLiteral(", "))));
    return removed;
}
