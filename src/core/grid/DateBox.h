#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QCheckBox;
class QLineEdit;
class QToolButton;

// A date typed as "yyyy/MM/dd" or picked from a pop-up calendar. A blank box
// holds no date. With the check box shown (setCheckable), an unticked box holds
// no date whatever it shows, and ticking an empty box starts it at today.
class DateBox : public QWidget {
    Q_OBJECT

public:
    explicit DateBox(QWidget* parent = nullptr);

    void setCheckable(bool checkable);
    bool isCheckable() const;
    bool isChecked() const;

    QString text() const;
    // An invalid date empties the box (and unticks it when checkable).
    void setDate(const QDate& date);
    void setReadOnly(bool readOnly);

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* button() const { return m_button; }
    // The calendar of the pop-up (created on first use).
    QCalendarWidget* calendar();

public Q_SLOTS:
    void showCalendar();

Q_SIGNALS:
    // The text or the tick changed (by the user or the program).
    void changed();

private:
    void picked(const QDate& day);
    void ticked(bool on);

    QCheckBox* m_check;
    QLineEdit* m_edit;
    QToolButton* m_button;
    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    bool m_readOnly = false;
};
