#include "breeding/SelectionCascade.h"

#include "breeding/RegisterState.h"
#include "breeding/SelectionBox.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/ReferenceLists.h"
#include "core/data/Steps.h"

using Field = RegisterState::Field;

SelectionCascade::SelectionCascade(RegisterState* state, SelectionBox* species, SelectionBox* year,
                                   SelectionBox* female, SelectionBox* male, SelectionBox* clutch, QObject* parent)
    : QObject(parent), m_state(state), m_species(species), m_year(year), m_female(female), m_male(male),
      m_clutch(clutch)
{
}

BreedingSelection SelectionCascade::selection() const
{
    const BreedingSelection& chosen = m_state->selection();
    return {chosen.species.trimmed(), chosen.year.trimmed(), chosen.male.trimmed(), chosen.female.trimmed(),
            chosen.clutch.trimmed()};
}

QString SelectionCascade::currentYear()
{
    return QString::number(Clock::currentYear());
}

void SelectionCascade::fill(SelectionBox* box, const RegisterQuery& query)
{
    box->setReader([query] {
        QStringList items;
        Steps::run([&] { items = RegisterQueries::firstColumn(DbConnection::get(), query); });
        return items;
    });
}

void SelectionCascade::fillStartLists()
{
    fill(m_species, {ReferenceLists::species(), {}});
    fill(m_year, RegisterQueries::allYears());
}

void SelectionCascade::FillYearCombo()
{
    m_state->setText(Field::Year, {});
    bool thisYear = false;
    const QString current = currentYear();
    const RegisterQuery query = RegisterQueries::clutchYear(selection().species, current);
    if (!Steps::run([&] { thisYear = !RegisterQueries::firstColumn(DbConnection::get(), query).isEmpty(); }))
        return;
    if (!thisYear) {
        m_year->setItems({});
        m_state->setText(Field::Year, current);
        m_year->setEnabled(false);
        return;
    }
    fill(m_year, RegisterQueries::clutchYears(selection().species));
    m_year->setEnabled(true);
}

void SelectionCascade::FillMaleCombo()
{
    fill(m_male, RegisterQueries::couple(QStringLiteral("M"), selection(), currentYear()));
    m_state->setText(Field::Male, {});
}

void SelectionCascade::FillFemaleCombo()
{
    fill(m_female, RegisterQueries::couple(QStringLiteral("F"), selection(), currentYear()));
    m_state->setText(Field::Female, {});
}

void SelectionCascade::FillClutchCombo()
{
    m_state->setText(Field::Clutch, {});
    fill(m_clutch, RegisterQueries::clutches(selection()));
}
