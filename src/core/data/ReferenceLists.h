#pragma once

#include <QString>

// The reference tables as the screens list them in their combos and drop-downs:
// a code in the first column, the name shown in the second.
namespace ReferenceLists {

// The species' names, alphabetical.
const QString& species();
// The species' names in the order they were entered. Without the order clause
// the engine reads the name index and hands them back sorted.
const QString& speciesAsEntered();
// The breeds of a species, alphabetical; one parameter: the species.
const QString& breedsOfSpecies();
const QString& sexes();
const QString& birdStates();
const QString& eggStates();
const QString& cages();
const QString& clutchStatuses();

}
