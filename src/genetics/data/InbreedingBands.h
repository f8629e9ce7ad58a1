#pragma once

#include <QColor>
#include <QString>

// How worrying a chicks' F is, by two thresholds the breeder keeps in the
// settings store (nidoteca.conf):
//   [Inbreeding]
//   GreenBelow=3.125   percentages: below it the pairing is fine (green),
//   RedAbove=6.25      above it it is not (red); between them, amber.
// A missing or unusable value (not a number, negative, the two crossed) falls
// back to the defaults: the F of chicks of half first cousins (3.125 %) and of
// first cousins (6.25 %).
struct InbreedingBands {
    enum class Band { Green, Amber, Red };

    static constexpr double DefaultGreenBelow = 3.125;
    static constexpr double DefaultRedAbove = 6.25;

    double greenBelow = DefaultGreenBelow;   // percent
    double redAbove = DefaultRedAbove;       // percent

    static InbreedingBands fromSettings();

    // f is a fraction (0.0625 is 6.25 %).
    Band bandOf(double f) const;
    static QColor color(Band band);
    QColor colorOf(double f) const { return color(bandOf(f)); }
    // "6.250 %": F, a contribution to it or a threshold, as a percentage with
    // three decimals wherever it is shown, so that the parts of an F (3.125 %
    // from each of two ancestors) read in the same figures as the F itself.
    static QString percent(double f);
};
