#include "reports/data/ReportError.h"

#include <QCoreApplication>

namespace report {

db::Error templateError(const QString& templateName, const QString& cause, int code)
{
    return db::Error(QCoreApplication::translate("ReportError", "Modelo de listagem \"%1\": %2").arg(templateName, cause), code);
}

} // namespace report
