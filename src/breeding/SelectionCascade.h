#pragma once

#include "breeding/data/RegisterQueries.h"

#include <QObject>

class SelectionBox;

// The five selection boxes of the breeding register and the lists each choice
// fills: species and year, then female, male and clutch.
class SelectionCascade : public QObject {
    Q_OBJECT

public:
    SelectionCascade(SelectionBox* species, SelectionBox* year, SelectionBox* female, SelectionBox* male,
                     SelectionBox* clutch, QObject* parent = nullptr);

    SelectionBox* species() const { return m_species; }
    SelectionBox* year() const { return m_year; }
    SelectionBox* female() const { return m_female; }
    SelectionBox* male() const { return m_male; }
    SelectionBox* clutch() const { return m_clutch; }

    BreedingSelection selection() const;
    // The current year as the boxes show it ("yyyy").
    static QString currentYear();

    // The lists a window starts with: every species, every species' years.
    void fillStartLists();
    void FillYearCombo();
    void FillMaleCombo();
    void FillFemaleCombo();
    void FillClutchCombo();

private:
    void fill(SelectionBox* box, const RegisterQuery& query);

    SelectionBox* m_species;
    SelectionBox* m_year;
    SelectionBox* m_female;
    SelectionBox* m_male;
    SelectionBox* m_clutch;
};
