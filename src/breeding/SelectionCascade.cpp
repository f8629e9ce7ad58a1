#include "breeding/SelectionCascade.h"

#include "breeding/SelectionBox.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/ReferenceLists.h"
#include "core/data/Steps.h"

SelectionCascade::SelectionCascade(SelectionBox* species, SelectionBox* year, SelectionBox* female, SelectionBox* male,
                                   SelectionBox* clutch, QObject* parent)
    : QObject(parent), m_species(species), m_year(year), m_female(female), m_male(male), m_clutch(clutch)
{
}

BreedingSelection SelectionCascade::selection() const
{
    return {m_species->text().trimmed(), m_year->text().trimmed(), m_male->text().trimmed(),
            m_female->text().trimmed(), m_clutch->text().trimmed()};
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
    m_year->clearText();
    bool thisYear = false;
    const QString current = currentYear();
    const RegisterQuery query = RegisterQueries::clutchYear(m_species->text().trimmed(), current);
    if (!Steps::run([&] { thisYear = !RegisterQueries::firstColumn(DbConnection::get(), query).isEmpty(); }))
        return;
    if (!thisYear) {
        m_year->setItems({});
        m_year->setText(current);
        m_year->setEnabled(false);
        return;
    }
    fill(m_year, RegisterQueries::clutchYears(m_species->text().trimmed()));
    m_year->setEnabled(true);
}

void SelectionCascade::FillMaleCombo()
{
    fill(m_male, RegisterQueries::couple(QStringLiteral("M"), selection(), currentYear()));
    m_male->clearText();
}

void SelectionCascade::FillFemaleCombo()
{
    fill(m_female, RegisterQueries::couple(QStringLiteral("F"), selection(), currentYear()));
    m_female->clearText();
}

void SelectionCascade::FillClutchCombo()
{
    m_clutch->clearText();
    fill(m_clutch, RegisterQueries::clutches(selection()));
}
