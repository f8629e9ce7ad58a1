#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QCalendarWidget;

// The pop-up month calendar: a borderless modal window filled by the calendar
// MV1. The caller sets the colours, places it (move) and shows it with exec();
// afterwards m_strData holds the date chosen as "yyyy/MM/dd". A click on a day
// sets m_strData and leaves the calendar open, a double-click sets it and
// closes it, a right-click closes it without changing it. The calendar never
// clears m_strData. One window serves the whole run: colours stay set.
class frmCalendar : public QDialog {
    Q_OBJECT

public:
    explicit frmCalendar(QWidget* parent = nullptr);

    // The one shared calendar, over the main window.
    static frmCalendar* instance();
    // Opens it with the caller's colours, its top-left corner at a point
    // (moved back onto the screen when it would stick out), and returns the
    // date picked as text, blank when it was closed without one.
    static QString pick(const QColor& title, const QColor& month, const QPoint& topLeft);

    // Background of the title area (month and year).
    void TitelBC(const QColor& colour);
    // Background of the month area (the days).
    void MonthBC(const QColor& colour);

    QString m_strData;

    QCalendarWidget* calendar() const { return m_calendar; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColours();
    void dayClicked(const QDate& day);
    void dayActivated(const QDate& day);

    QCalendarWidget* m_calendar;
    QColor m_titleColour;
    QColor m_monthColour;
};
