#include "core/data/DbError.h"

#include <QCoreApplication>

#include <cerrno>
#include <sqlite3.h>

namespace db {

QString engineMessage(sqlite3* handle)
{
    if (!handle)
        return QStringLiteral("out of memory");
    QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    const int code = sqlite3_errcode(handle);
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && sqlite3_system_errno(handle) == ENOSPC))
        message += QCoreApplication::translate("DbError", " (o disco está cheio)");
    return message;
}

Error::Error(const QString& description, int code, const QString& sql)
    : std::runtime_error(description.toStdString()), m_description(description), m_code(code), m_sql(sql)
{
}

} // namespace db
