#include "core/data/Connection.h"

#include "core/data/DbError.h"
#include "core/data/JetFunctions.h"

#include <QFileInfo>
#include <sqlite3.h>

extern "C" int sqlite3_key(sqlite3* db, const void* pKey, int nKey);

namespace db {

namespace {

// Read-only connections accept nothing but reading, whatever their SQL says.
int readOnlyAuthorizer(void*, int action, const char*, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

} // namespace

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
    sqlite3_close_v2(m_db);
}

void Connection::openFile(Mode mode)
{
    const QString where = QStringLiteral("Não foi possível abrir a base de dados \"%1\": ").arg(m_info.path);
    if (mode == Mode::Open && !QFileInfo(m_info.path).isFile())
        throw Error(where + QStringLiteral("unable to open database file (o ficheiro não existe)"), SQLITE_CANTOPEN);

    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray path = m_info.path.toUtf8();
    int rc = sqlite3_open_v2(path.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw Error(where + lastError(), rc);

    if (!m_info.password.isEmpty()) {
        const QByteArray key = m_info.password.toUtf8();
        rc = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK)
            throw Error(where + lastError(), rc);
    }
    // The key is only tried on the first read: a wrong password or a file that
    // is not a database shows up here.
    rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw Error(where + lastError(), rc);

    sqlite3_busy_timeout(m_db, 5000);
    registerJetFunctions(m_db);

    if (mode == Mode::Create) {
        const QVariant journal = scalar(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (journal.toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
            throw Error(where + QStringLiteral("journal_mode WAL recusado (%1)").arg(journal.toString()));
    }
    if (m_info.readOnly) {
        execute(QStringLiteral("PRAGMA query_only = 1"));
        if (scalar(QStringLiteral("PRAGMA query_only")).toInt() != 1)
            throw Error(where + QStringLiteral("query_only recusado"));
        sqlite3_set_authorizer(m_db, readOnlyAuthorizer, nullptr);
    }
}

QString Connection::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
}

Statement Connection::prepare(const QString& sql)
{
    return Statement(shared_from_this(), sql);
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
