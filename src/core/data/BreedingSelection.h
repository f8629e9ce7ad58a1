#pragma once

#include <QString>

// A selection of the breeding register, as its boxes hold it: species and
// year, then the couple and the clutch. The register lists its clutches and
// egg lines by it; the statistics count the eggs of its species, year and
// couple. A blank text stands for any value.
struct BreedingSelection {
    QString species;
    QString year;
    QString male;
    QString female;
    QString clutch;
};
