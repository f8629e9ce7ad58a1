#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

// Opens the shared pop-up calendar with the caller's colours, its top-left
// corner at a point (moved back onto the screen when it would stick out), and
// returns the date picked as text, blank when the calendar was closed without one.
namespace CalendarPopup {

QString pick(const QColor& title, const QColor& month, const QPoint& topLeft);

}
