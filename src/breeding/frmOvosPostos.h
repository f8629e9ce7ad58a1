#pragma once

#include "breeding/BreedingList.h"

// "Ovos Postos": every egg laid that has no outcome yet, with its couple and
// its expected hatching date.
class frmOvosPostos : public BreedingList {
    Q_OBJECT

public:
    explicit frmOvosPostos(QWidget* parent = nullptr);
};
