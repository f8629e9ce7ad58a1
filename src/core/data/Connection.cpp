#include "core/data/Connection.h"

#include "core/data/DbError.h"
#include "core/data/DerivedKey.h"
#include "core/data/JetFunctions.h"
#include "core/data/NameOrder.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <set>
#include <sqlite3.h>

extern "C" int sqlite3_key(sqlite3* db, const void* pKey, int nKey);

namespace db {

namespace {

// Read-only connections accept nothing but reading, whatever their SQL says.
int readOnlyAuthorizer(void*, int action, const char* name, const char* value, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        // The checks, the table descriptions, reading the schema version and
        // the count of other connections' commits only read.
        return qstrcmp(name, "integrity_check") == 0 || qstrcmp(name, "quick_check") == 0
                || qstrcmp(name, "table_info") == 0 || qstrcmp(name, "index_list") == 0
                || qstrcmp(name, "index_xinfo") == 0 || (qstrcmp(name, "user_version") == 0 && !value)
                || qstrcmp(name, "data_version") == 0
            ? SQLITE_OK
            : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// Changes are counted per connection by the engine; the ones of connections
// already closed are kept here so that the total survives the windows.
struct ChangeCount {
    QMutex mutex;
    std::set<sqlite3*> live;
    qint64 closed = 0;
};

// Never destroyed: a connection held by a static of another file (the shared
// connection, a benchmark's) closes during the exit handlers, in an order no
// file decides, and must still find the registry there.
ChangeCount& changeCount()
{
    static ChangeCount* const c = new ChangeCount;
    return *c;
}

bool hasWal(const QString& path)
{
    const QFileInfo wal(path + QStringLiteral("-wal"));
    return wal.exists() && wal.size() > 0;
}

} // namespace

qint64 Connection::changesMade()
{
    ChangeCount& c = changeCount();
    QMutexLocker lock(&c.mutex);
    qint64 sum = c.closed;
    for (sqlite3* db : c.live)
        sum += sqlite3_total_changes(db);
    return sum;
}

qint64 Connection::ownChanges() const
{
    return m_db ? sqlite3_total_changes(m_db) : 0;
}

std::shared_ptr<Connection> Connection::open(const ConnectionInfo& info, Mode mode)
{
    auto c = std::make_shared<Connection>(Private{}, info);
    c->openFile(mode);
    return c;
}

Connection::Connection(Private, const ConnectionInfo& info)
    : m_info(info)
{
}

Connection::~Connection()
{
    if (m_db && !m_info.readOnly) {
        ChangeCount& c = changeCount();
        QMutexLocker lock(&c.mutex);
        c.live.erase(m_db);
        c.closed += sqlite3_total_changes(m_db);
    }
    sqlite3_close_v2(m_db);
}

void Connection::openFile(Mode mode)
{
    const QString where = QCoreApplication::translate("Connection", "Não foi possível abrir a base de dados \"%1\": ").arg(m_info.path);
    // A name the platform's decoding could not read would reach another file.
    if (m_info.path.contains(QChar::ReplacementCharacter))
        throw Error(where + QCoreApplication::translate("Connection", "unable to open database file (o nome do ficheiro não é texto UTF-8 válido)"),
                    SQLITE_CANTOPEN);
    const QFileInfo file(m_info.path);
    if (file.isDir())
        throw Error(where + QCoreApplication::translate("Connection", "unable to open database file (é uma pasta, não um ficheiro)"), SQLITE_CANTOPEN);
    if (mode == Mode::Open && !file.isFile())
        throw Error(where + QCoreApplication::translate("Connection", "unable to open database file (o ficheiro não existe)"), SQLITE_CANTOPEN);

    QByteArray name = QFile::encodeName(m_info.path);
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    if (mode == Mode::Open && !file.isWritable()) {
        // The engine would open it read-only anyway, but its first reader would
        // leave -wal and -shm files no later open can use.
        if (!m_info.readOnly)
            throw Error(where + QCoreApplication::translate("Connection", "attempt to write a readonly database (o ficheiro é só de leitura)"),
                        SQLITE_READONLY);
        if (hasWal(m_info.path))
            throw Error(where + QCoreApplication::translate("Connection", "attempt to write a readonly database (o ficheiro é só de leitura e "
                                               "tem alterações por gravar no ficheiro -wal)"),
                        SQLITE_READONLY);
        // A file nobody writes needs no locks and no shared-memory file.
        name = QByteArrayLiteral("file:") + QUrl::toPercentEncoding(QString::fromLocal8Bit(name), "/")
            + QByteArrayLiteral("?immutable=1");
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    // Opens the file with a key and tries it on a first read, where a wrong
    // password or a file that is not a database shows up.
    const auto openWithKey = [&](const QByteArray& key) {
        int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK)
            throw Error(where + lastError(), rc);
        // Before the first read: another program's lock is waited for, not refused.
        sqlite3_busy_timeout(m_db, 5000);
        if (!key.isEmpty()) {
            rc = sqlite3_key(m_db, key.constData(), int(key.size()));
            if (rc != SQLITE_OK)
                throw Error(where + lastError(), rc);
        }
        return sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    };
    const QByteArray password = m_info.password.toUtf8();
    const QByteArray raw
        = password.isEmpty() || mode != Mode::Open ? QByteArray() : DerivedKey::forFile(m_info.path, password);
    int rc = openWithKey(raw.isEmpty() ? password : raw);
    if (rc == SQLITE_NOTADB && !raw.isEmpty()) {
        // Not the engine's default settings, or not a database at all: the
        // engine derives the key from the password and says which.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        rc = openWithKey(password);
    }
    if (rc != SQLITE_OK)
        throw Error(where + lastError(), rc);

    registerJetFunctions(m_db);
    registerNameOrder(m_db);
    // Pages read again come from memory, deciphered once; the engine's own
    // 2 MiB holds less than a screenful of a large stock's reads.
    const qint64 cacheKiB = qint64(SettingsStore::PageCacheMiB(QFileInfo(m_info.path).size())) * 1024;
    sqlite3_exec(m_db, QByteArray("PRAGMA cache_size = -" + QByteArray::number(cacheKiB)).constData(), nullptr, nullptr,
                 nullptr);

    if (mode == Mode::Create) {
        const QVariant journal = scalar(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (journal.toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
            throw Error(where + QCoreApplication::translate("Connection", "journal_mode WAL recusado (%1)").arg(journal.toString()));
    }
    if (m_info.readOnly) {
        execute(QStringLiteral("PRAGMA query_only = 1"));
        if (scalar(QStringLiteral("PRAGMA query_only")).toInt() != 1)
            throw Error(where + QCoreApplication::translate("Connection", "query_only recusado"));
        sqlite3_set_authorizer(m_db, readOnlyAuthorizer, nullptr);
    } else {
        ChangeCount& c = changeCount();
        QMutexLocker lock(&c.mutex);
        c.live.insert(m_db);
    }
}

QString Connection::lastError() const
{
    return engineMessage(m_db);
}

Statement Connection::prepare(const QString& sql)
{
    return Statement(shared_from_this(), m_db, sql);
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    Statement s = prepare(sql);
    s.bindAll(params);
    return s.exec();
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    Statement s = prepare(sql);
    s.bindAll(params);
    return s.next() ? s.value(0) : QVariant();
}

std::vector<QVariantList> Connection::rows(const QString& sql, const QVariantList& params)
{
    Statement s = prepare(sql);
    s.bindAll(params);
    std::vector<QVariantList> out;
    while (s.next())
        out.push_back(s.row());
    return out;
}

void Connection::executeScript(const QString& sql)
{
    char* message = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString description = message ? QString::fromUtf8(message) : lastError();
        sqlite3_free(message);
        throw Error(description, rc);
    }
}

qint64 Connection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool Connection::inTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

} // namespace db
