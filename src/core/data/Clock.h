#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "today". NIDOTECA_TODAY=YYYY-MM-DD fixes the date for
// tests and demonstrations; the time of day stays the real one.
namespace Clock {
QDate today();
QDateTime now();
int currentYear();
}
