/*
 * Derives the date-time and the year from today(), so a fixed date reaches all three.
 */
#include "core/data/Clock.h"

#include <QtGlobal>

namespace Clock {

QDate today()
{
    const QByteArray fixed = qgetenv("NIDOTECA_TODAY");
    if (!fixed.isEmpty()) {
        // An invalid date such as 2024-02-30 falls through to the real one.
        const QDate d = QDate::fromString(QString::fromLatin1(fixed), Qt::ISODate);
        if (d.isValid())
            return d;
    }
    return QDate::currentDate();
}

QDateTime now()
{
    return QDateTime(today(), QTime::currentTime());
}

int currentYear()
{
    return today().year();
}

} // namespace Clock
