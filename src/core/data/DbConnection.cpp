#include "core/data/DbConnection.h"

#include "core/data/DbError.h"

namespace DbConnection {

namespace {
db::ConnectionPtr g_connection;
db::ConnectionInfo g_info;
QString g_openError;
}

void Open(const db::ConnectionInfo& info)
{
    g_info = info;
    g_connection.reset();
    g_openError.clear();
    try {
        g_connection = db::Connection::open(info);
    } catch (const db::Error& e) {
        g_openError = e.description();
        throw;
    }
}

db::ConnectionPtr get()
{
    if (!g_connection)
        throw db::Error(g_openError.isEmpty() ? QStringLiteral("A base de dados não está aberta.") : g_openError);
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
}

} // namespace DbConnection
