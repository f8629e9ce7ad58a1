#include "core/data/DbError.h"

namespace db {

Error::Error(const QString& description, int code, const QString& sql)
    : std::runtime_error(description.toStdString()), m_description(description), m_code(code), m_sql(sql)
{
}

} // namespace db
