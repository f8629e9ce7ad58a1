#pragma once

#include "core/data/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// How the breeding register's results run over the years: per season (the
// register's year), per couple and per bird, from the same egg lines and the
// same outcome flags as the statistics window, so that one season's figures
// are the window's for that species and year.
//
// An egg line counts by the flags of its state (Ovo_Estado):
//   laid     every line whose state is in the table
//   fertile  laid, less the lines whose state is "Infértil"
//   hatched  fertile, less "Morte Embrionária"
//   raised   hatched, less "Morte Crescimento"
// A line whose state code is not in the table is "unknown": counted apart and
// in nothing else. A line without a state awaits its outcome and counts nowhere.
// As in the statistics, only clutches with a species, a year, a male and a
// female take part.
namespace SeasonFigures {

struct Counts {
    qint64 clutches = 0;
    qint64 laid = 0;
    qint64 fertile = 0;
    qint64 hatched = 0;
    qint64 raised = 0;
    qint64 unknown = 0;

    void add(const Counts& other);
    // Percentages; none when their base is 0 (a season without eggs, all infertile ...).
    std::optional<double> fertility() const;
    std::optional<double> hatching() const;
    std::optional<double> raising() const;
    // Averages per clutch; none without clutches.
    std::optional<double> laidPerClutch() const;
    std::optional<double> hatchedPerClutch() const;
    std::optional<double> raisedPerClutch() const;
};

// The figures a table shows, and ranks by.
enum class Figure {
    Clutches, Laid, Fertile, Hatched, Raised, Unknown, Fertility, Hatching, Raising, LaidPerClutch,
    HatchedPerClutch, RaisedPerClutch
};
std::optional<double> value(const Counts& counts, Figure figure);
bool isRate(Figure figure);
bool isAverage(Figure figure);
// Every figure, in the order the tables show them.
const std::vector<Figure>& allFigures();
// A figure's column heading ("Fertilidade").
QString heading(Figure figure);

// The egg lines of the clutches of one couple in one season.
struct Pairing {
    QString species;
    QString year;
    QString male;
    QString female;
    Counts counts;
    // The same, folded for grouping (the year also trimmed).
    std::string speciesKey, yearKey, maleKey, femaleKey;
};

// Every pairing of the species (all of them when blank), in one pass over
// the egg lines. Throws db::Error.
std::vector<Pairing> read(const db::ConnectionPtr& connection, const QString& species = {});
// The species name as stored (the species table, else the register), matched
// without regard to case; null when neither knows it.
QString knownSpecies(const db::ConnectionPtr& connection, const QString& species);
// The species that have clutches or are in the species table, by name.
QStringList species(const db::ConnectionPtr& connection);

struct Season {
    QString year;
    Counts counts;
    // Against the season before it in the list, in percentage points; none
    // for the first season or when either rate is missing.
    std::optional<double> fertilityChange, hatchingChange, raisingChange;
};
// One line per year, oldest first, with every species of the pairings.
std::vector<Season> seasons(const std::vector<Pairing>& pairings);

struct Couple {
    QString species;
    QString male;
    QString female;
    int seasons = 0;
    QString lastYear; // the latest season they were paired in
    Counts counts;
};
// Across all their seasons, by species, male and female.
std::vector<Couple> couples(const std::vector<Pairing>& pairings);

struct Bird {
    QString species;
    QString identification;
    QString role;     // "M", "F", or "M/F" for an identification the register has in both places
    int partners = 0; // how many other birds it was paired with
    int seasons = 0;
    QString lastYear;
    Counts counts;
};
// Each bird as a parent across all its pairings, by species and identification.
std::vector<Bird> birds(const std::vector<Pairing>& pairings);

// The entries with at least minimumLaid eggs, best first by the figure (ties
// by their order); entries without the figure go last.
template <class T>
std::vector<T> ranked(const std::vector<T>& entries, Figure figure, qint64 minimumLaid);

// The rates breeders hold up as good, in percent: "[Epocas] Fertilidade",
// "Eclosao" and "Criacao" in nidoteca.conf; a missing or unusable value
// keeps its default (logged).
struct Benchmarks {
    double fertility = 85;
    double hatching = 85;
    double raising = 98;
    static Benchmarks fromSettings();
};

// Egg lines whose state is not in the state table, over the pairings.
qint64 unknownLines(const std::vector<Pairing>& pairings);
// What to tell the user about them; empty when there are none.
QString unknownNotice(qint64 lines);

} // namespace SeasonFigures
