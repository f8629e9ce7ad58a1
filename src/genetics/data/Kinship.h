#pragma once

#include "core/data/Connection.h"
#include "genetics/data/Inbreeding.h"
#include "genetics/data/Parentage.h"

#include <QString>
#include <QStringList>

#include <vector>

// The figures the screens and the admin tool show: F of birds, and the chicks'
// F of a prospective pair with its common ancestors. Identifications are
// matched in any letter case and given back as stored.
namespace Kinship {

constexpr int AllGenerations = 0;

struct BirdF {
    QString identification;
    double f = 0.0;
};

struct BirdsF {
    std::vector<BirdF> birds;
    QStringList unknown;    // asked for, but in neither the stock nor the archive
    QStringList problems;   // the register's faults met on the way (Parentage::problems)
};

// F of the named birds of the stock or the archive, over all generations,
// reading only their ancestors (the record card asks for one). With no name:
// every bird of the stock and of the archive, once each, from the whole register.
BirdsF inbreedingOf(const db::ConnectionPtr& connection, const QStringList& identifications = {});

struct Ancestor {
    QString identification;
    double contribution = 0.0;
    int maleSide = 0;     // generations from the male (0: the male himself)
    int femaleSide = 0;
    bool kept = false;    // in the stock or the archive
};

struct PairFigures {
    QString male, female;   // as stored
    double chicksF = 0.0;
    std::vector<Ancestor> ancestors;   // largest contribution first; they add up to chicksF
    QStringList unknown;
    QStringList problems;
};

// The chicks' F of male x female over all generations, reading only their
// ancestors (the breeding register's couple bar asks for it).
PairFigures pairOf(const db::ConnectionPtr& connection, const QString& male, const QString& female);

// Why the two birds of pairOf's answer cannot be a pair, one line each: one
// bird twice, a male recorded as a female or the other way round (a sex not
// recorded is taken as asked). Empty for a pair.
QStringList notAPair(const db::ConnectionPtr& connection, const PairFigures& pair);

// The same from a parentage already read, within the given number of
// generations of the chicks (the parents are the first; AllGenerations for no
// limit). inbreeding must be over the same parentage.
PairFigures analyse(const Parentage& parentage, Inbreeding& inbreeding, int male, int female,
                    int generations = AllGenerations);

} // namespace Kinship
