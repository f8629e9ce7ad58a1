#pragma once

#include "core/data/BreedingSelection.h"

#include <QString>
#include <QVariantList>

// Which egg lines the breeding statistics look at: the clutches of one
// species and year, and optionally of one male and one female (the clutch
// takes no part).
namespace SelectionFilter {

// The egg lines of the matching clutches joined to their outcome state
// ("FROM … WHERE …"); lines without a known state take part in nothing.
// A box left blank matches every clutch that has a value there; a chosen
// value matches exactly that value (case aside): an identification such
// as "A_1" must not also select "AB1", so nothing in it is a wildcard.
QString fromWhere(const BreedingSelection& selection);
// The values fromWhere() binds, in order.
QVariantList parameters(const BreedingSelection& selection);

// The text a box holds counts as blank when it is only spaces.
bool isBlank(const QString& value);

}
