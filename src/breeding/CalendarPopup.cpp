/*
 * Prepares the one shared calendar for a caller, runs it modally and hands back its text; colours,
 * date and position are set anew on each call.
 */
#include "breeding/CalendarPopup.h"

#include "core/grid/frmCalendar.h"

#include <QGuiApplication>
#include <QScreen>

namespace CalendarPopup {

QString pick(const QColor& title, const QColor& month, const QPoint& topLeft)
{
    frmCalendar* calendar = frmCalendar::instance();
    calendar->TitelBC(title);
    calendar->MonthBC(month);
    // The calendar never clears its date; a right-click must not bring back an earlier pick.
    calendar->m_strData.clear();
    calendar->adjustSize();
    QPoint at = topLeft;
    // A point outside every screen falls back to the primary one.
    if (const QScreen* screen = QGuiApplication::screenAt(topLeft) ? QGuiApplication::screenAt(topLeft)
                                                                   : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const QSize size = calendar->size();
        // With x from 0 to 1919 and a calendar 200 wide, 1800 becomes 1720. The inner max keeps
        // clamp's bounds in order when the calendar is wider than the screen.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width() + 1)));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height() + 1)));
    }
    calendar->move(at);
    calendar->exec();
    return calendar->m_strData.trimmed();
}

} // namespace CalendarPopup
