#include "breeding/SelectionCascade.h"

#include "breeding/SelectionBox.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"

namespace {

// The first column of every row, as the box lists it.
QStringList firstColumn(const RegisterQuery& query)
{
    QStringList out;
    db::Statement st = DbConnection::get()->prepare(query.sql);
    st.bindAll(query.params);
    while (st.next())
        out << st.value(0).toString();
    return out;
}

} // namespace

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
        Steps::run([&] { items = firstColumn(query); });
        return items;
    });
}

void SelectionCascade::fillStartLists()
{
    fill(m_species, {RegisterQueries::speciesList(), {}});
    fill(m_year, RegisterQueries::allYears());
}

void SelectionCascade::FillYearCombo()
{
    m_year->clearText();
    bool thisYear = false;
    const QString current = currentYear();
    if (!Steps::run([&] { thisYear = !firstColumn(RegisterQueries::clutchYear(m_species->text().trimmed(), current)).isEmpty(); }))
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
