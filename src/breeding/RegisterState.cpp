#include "breeding/RegisterState.h"

RegisterState::RegisterState(QObject* parent) : QObject(parent) {}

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
}

void RegisterState::setCoupleOpen(bool open)
{
    m_coupleOpen = open;
    Q_EMIT coupleOpenChanged(open);
}

QString RegisterState::writtenClutch() const
{
    return !m_headerClutch.isEmpty() && m_headerClutch == m_selection.clutch.trimmed() ? m_headerClutch : QString();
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
