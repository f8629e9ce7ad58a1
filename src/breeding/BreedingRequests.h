#pragma once

#include "core/data/BreedingSelection.h"

#include <QString>

class QWidget;

// What the breeding register asks of other parts of the program (core/Navigation.h).

// The genetic calculator on a couple of a species.
struct ShowCouple {
    QString species;
    QString male;
    QString female;
};

// Cage cards: the layout asked for, then the cards of a clutch's couple.
struct PrintCouple {
    QWidget* parent = nullptr;
    QString clutch;
};

// The statistics of a breeding selection.
struct ShowStatistics {
    BreedingSelection selection;
};
