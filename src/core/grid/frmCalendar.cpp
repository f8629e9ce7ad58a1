#include "core/grid/frmCalendar.h"

#include "core/Navigation.h"
#include "core/data/Clock.h"
#include "core/data/RegionalFormats.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

frmCalendar::frmCalendar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_calendar(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("frmCalendar"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    m_calendar->setObjectName(QStringLiteral("MV1"));
    m_calendar->setLocale(Regional::namesLocale());
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(m_calendar, &QCalendarWidget::clicked, this, &frmCalendar::dayClicked);
    connect(m_calendar, &QCalendarWidget::activated, this, &frmCalendar::dayActivated);
    // A right-click anywhere on the calendar closes it.
    m_calendar->installEventFilter(this);
    // Mouse presses go to the calendar's inner widgets, which a filter on the calendar alone would
    // not see.
    for (QWidget* w : m_calendar->findChildren<QWidget*>())
        w->installEventFilter(this);
    adjustSize();
}

frmCalendar* frmCalendar::instance()
{
    static QPointer<frmCalendar> shared;
    if (!shared)
        shared = new frmCalendar(Navigation::send(FindMainWindow{}));
    return shared;
}

QString frmCalendar::pick(const QColor& title, const QColor& month, const QPoint& topLeft)
{
    frmCalendar* calendar = instance();
    calendar->TitelBC(title);
    calendar->MonthBC(month);
    // The calendar never clears its date; a right-click must not bring back an earlier pick.
    calendar->m_strData.clear();
    calendar->adjustSize();
    QPoint at = topLeft;
    // A point outside all screens has no screen of its own, so the primary one is used.
    if (const QScreen* screen = QGuiApplication::screenAt(topLeft) ? QGuiApplication::screenAt(topLeft)
                                                                   : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const QSize size = calendar->size();
        // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a window
        // 300 wide gets x = 1620 at most. std::max keeps the upper bound from falling below the
        // lower one, which std::clamp requires.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width() + 1)));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height() + 1)));
    }
    calendar->move(at);
    calendar->exec();
    // The result of exec() is not looked at: a day clicked before a closing right-click is still
    // returned.
    return calendar->m_strData.trimmed();
}

void frmCalendar::TitelBC(const QColor& colour)
{
    m_titleColour = colour;
    applyColours();
}

void frmCalendar::MonthBC(const QColor& colour)
{
    m_monthColour = colour;
    applyColours();
}

void frmCalendar::applyColours()
{
    // These are the names Qt gives the calendar's inner widgets; if one is not found, its colour
    // is simply not applied.
    if (auto* title = m_calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        if (m_titleColour.isValid())
            title->setStyleSheet(QStringLiteral("#qt_calendar_navigationbar { background-color: %1; }").arg(m_titleColour.name()));
    }
    if (auto* month = m_calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        if (m_monthColour.isValid()) {
            QPalette p = month->palette();
            p.setColor(QPalette::Base, m_monthColour);
            p.setColor(QPalette::AlternateBase, m_monthColour);
            p.setColor(QPalette::Window, m_monthColour);
            month->setPalette(p);
        }
    }
}

void frmCalendar::showEvent(QShowEvent* event)
{
    applyColours();
    // Selecting a date from code does not emit clicked, so m_strData stays blank until the user
    // picks.
    m_calendar->setSelectedDate(Clock::today());
    m_calendar->setFocus();
    QDialog::showEvent(event);
}

void frmCalendar::dayClicked(const QDate& day)
{
    m_strData = Regional::date(day);
}

void frmCalendar::dayActivated(const QDate& day)
{
    // Qt emits activated for the Enter key as well as for a double-click.
    m_strData = Regional::date(day);
    accept();
}

bool frmCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
