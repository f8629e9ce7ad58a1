#include "core/grid/DateBox.h"

#include "core/data/Clock.h"
#include "core/data/RegionalFormats.h"
#include "core/data/CellFormat.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Read as a grid reads a typed date.
QDate typedDate(const QString& text)
{
    db::Field field;
    field.type.kind = db::ValueKind::Date;
    QVariant value;
    QString refusal;
    return CellFormat::parse(text, field, value, refusal) ? value.toDate() : QDate();
}

} // namespace

DateBox::DateBox(QWidget* parent)
    : QWidget(parent), m_check(new QCheckBox(this)), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_check);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    m_check->setObjectName(QStringLiteral("dateCheck"));
    m_check->setToolTip(tr("Sem data quando desmarcado"));
    m_check->hide();
    m_edit->setObjectName(QStringLiteral("dateText"));
    m_edit->setPlaceholderText(tr("aaaa/mm/dd"));
    m_edit->setMaxLength(10);
    m_button->setObjectName(QStringLiteral("dateButton"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    // A date needs room for "0000/00/00" and no more.
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/000")) + 12);
    connect(m_edit, &QLineEdit::textChanged, this, &DateBox::changed);
    connect(m_check, &QCheckBox::toggled, this, &DateBox::ticked);
    connect(m_button, &QToolButton::clicked, this, &DateBox::showCalendar);
}

void DateBox::setCheckable(bool checkable)
{
    m_check->setVisible(checkable);
    ticked(m_check->isChecked());
}

bool DateBox::isCheckable() const
{
    return !m_check->isHidden();
}

bool DateBox::isChecked() const
{
    return !isCheckable() || m_check->isChecked();
}

QString DateBox::text() const
{
    return m_edit->text();
}

void DateBox::setDate(const QDate& date)
{
    // Text first: ticking an empty box would start it at today.
    m_edit->setText(date.isValid() ? Regional::date(date) : QString());
    if (isCheckable())
        m_check->setChecked(date.isValid());
}

void DateBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_edit->setReadOnly(readOnly);
    m_button->setEnabled(!readOnly && isChecked());
    m_check->setEnabled(!readOnly);
}

void DateBox::ticked(bool on)
{
    const bool enabled = !isCheckable() || on;
    m_edit->setEnabled(enabled);
    m_button->setEnabled(enabled && !m_readOnly);
    if (isCheckable() && on && m_edit->text().trimmed().isEmpty())
        m_edit->setText(Regional::date(Clock::today()));
    Q_EMIT changed();
}

QCalendarWidget* DateBox::calendar()
{
    if (!m_calendar) {
        m_popup = new QWidget(this, Qt::Popup);
        m_popup->setObjectName(QStringLiteral("datePopup"));
        auto* layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setObjectName(QStringLiteral("dateCalendar"));
        m_calendar->setLocale(Regional::namesLocale());
        m_calendar->setFirstDayOfWeek(Qt::Monday);
        m_calendar->setGridVisible(true);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        layout->addWidget(m_calendar);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateBox::picked);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateBox::picked);
    }
    return m_calendar;
}

void DateBox::showCalendar()
{
    if (m_readOnly || !isChecked())
        return;
    QCalendarWidget* c = calendar();
    const QDate shown = typedDate(m_edit->text());
    c->setSelectedDate(shown.isValid() ? shown : Clock::today());
    m_popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        if (at.y() + m_popup->height() > room.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - m_popup->width())));
    }
    m_popup->move(at);
    m_popup->show();
    c->setFocus();
}

void DateBox::picked(const QDate& day)
{
    m_edit->setText(Regional::date(day));
    if (m_popup)
        m_popup->hide();
    m_edit->setFocus();
}
