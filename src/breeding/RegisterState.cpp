#include "breeding/RegisterState.h"

RegisterState::RegisterState(QObject* parent) : QObject(parent) {}

RegisterState::Change::Change(RegisterState* state) : m_state(state)
{
    ++m_state->m_changes;
}

RegisterState::Change::~Change()
{
    if (--m_state->m_changes == 0 && m_state->m_pending) {
        m_state->m_pending = false;
        Q_EMIT m_state->changed();
    }
}

void RegisterState::touched()
{
    if (m_changes > 0) {
        m_pending = true;
        return;
    }
    Q_EMIT changed();
}

QString& RegisterState::slot(Field field)
{
    switch (field) {
    case Field::Species:
        return m_selection.species;
    case Field::Year:
        return m_selection.year;
    case Field::Female:
        return m_selection.female;
    case Field::Male:
        return m_selection.male;
    case Field::Clutch:
        break;
    }
    return m_selection.clutch;
}

QString RegisterState::text(Field field) const
{
    return const_cast<RegisterState*>(this)->slot(field);
}

void RegisterState::setText(Field field, const QString& text)
{
    QString& value = slot(field);
    if (value == text)
        return;
    value = text;
    Q_EMIT textChanged(field, text);
    touched();
}

void RegisterState::setCoupleOpen(bool open)
{
    m_coupleOpen = open;
    Q_EMIT coupleOpenChanged(open);
    touched();
}

void RegisterState::setHeaderClutch(const QString& clutch)
{
    if (m_headerClutch == clutch)
        return;
    m_headerClutch = clutch;
    touched();
}

QString RegisterState::writtenClutch() const
{
    return !m_headerClutch.isEmpty() && m_headerClutch == m_selection.clutch.trimmed() ? m_headerClutch : QString();
}

void RegisterState::showClutch(const ShownClutch& shown)
{
    if (shown.clutch.isEmpty())
        return;
    const Change one(this);
    const std::pair<Field, QString> fromClutch[] = {
        {Field::Year, shown.year}, {Field::Male, shown.male}, {Field::Female, shown.female}};
    for (const auto& [field, value] : fromClutch)
        if (text(field).trimmed().isEmpty())
            setText(field, value);
    setText(Field::Clutch, shown.clutch);
}

bool RegisterState::checkCouple()
{
    for (const Field field : {Field::Species, Field::Male, Field::Female}) {
        if (text(field).trimmed().isEmpty()) {
            Q_EMIT choiceMissing(field);
            return false;
        }
    }
    return m_coupleOpen;
}
