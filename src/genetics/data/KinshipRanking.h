#pragma once

#include "core/data/Connection.h"
#include "genetics/data/Inbreeding.h"
#include "genetics/data/Parentage.h"

#include <QString>
#include <QStringList>

#include <vector>

// The planner's lists and its ranking of couples.
namespace KinshipRanking {

// A bird of the stock the planner can pair.
struct StockBird {
    QString identification;
    QString breed;
};

// The species, by name.
QStringList species(const db::ConnectionPtr& connection);
// The males ("M") or females ("F") of the species in the stock, by
// identification: the lists the breeding register offers for this season.
std::vector<StockBird> stockBirds(const db::ConnectionPtr& connection, const QString& species, const QString& sex);
// The breeds those birds have, by name; birds without one are left out.
QStringList breedsOf(const std::vector<StockBird>& males, const std::vector<StockBird>& females);
// The birds of one breed (any letter case); all of them for an empty breed.
std::vector<StockBird> ofBreed(const std::vector<StockBird>& birds, const QString& breed);

struct Couple {
    StockBird male;
    StockBird female;
    double f = 0.0;   // the chicks' F over all generations
};

// More couples than this are not ranked in one go: the planner asks for a
// narrower choice (about a second of work on a large aviary).
constexpr qint64 MaxCouples = 250000;

// Every male with every female, lowest chicks' F first (ties by male, then
// female). parentage must hold the birds (read with Parentage::readAll).
std::vector<Couple> rank(const Parentage& parentage, Inbreeding& inbreeding, const std::vector<StockBird>& males,
                         const std::vector<StockBird>& females);


} // namespace KinshipRanking
