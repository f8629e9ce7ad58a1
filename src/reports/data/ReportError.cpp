#include "reports/data/ReportError.h"

namespace report {

db::Error templateError(const QString& templateName, const QString& cause, int code)
{
    return db::Error(QStringLiteral("Modelo de listagem \"%1\": %2").arg(templateName, cause), code);
}

} // namespace report
