#pragma once

#include "breeding/data/RegisterQueries.h"

#include <QObject>

class RegisterState;
class SelectionBox;

// The lists of the breeding register's five selection boxes that each choice
// fills: species and year, then female, male and clutch. The texts they clear
// or set are the register's state, which the boxes show.
class SelectionCascade : public QObject {
    Q_OBJECT

public:
    SelectionCascade(RegisterState* state, SelectionBox* species, SelectionBox* year, SelectionBox* female,
                     SelectionBox* male, SelectionBox* clutch, QObject* parent = nullptr);

    // The current year as the boxes show it ("yyyy").
    static QString currentYear();

    // The lists a window starts with: every species, every species' years.
    void fillStartLists();
    void FillYearCombo();
    void FillMaleCombo();
    void FillFemaleCombo();
    void FillClutchCombo();

private:
    BreedingSelection selection() const;
    void fill(SelectionBox* box, const RegisterQuery& query);

    RegisterState* m_state;
    SelectionBox* m_species;
    SelectionBox* m_year;
    SelectionBox* m_female;
    SelectionBox* m_male;
    SelectionBox* m_clutch;
};
