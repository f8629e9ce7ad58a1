#pragma once

#include "breeding/BreedingList.h"

// "Crias": the live chicks of this year's clutches with their age in days.
// The year is the one of the day the window opens.
class frmCrias : public BreedingList {
    Q_OBJECT

public:
    explicit frmCrias(QWidget* parent = nullptr);
};
