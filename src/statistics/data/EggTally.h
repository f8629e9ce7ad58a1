#pragma once

#include "core/data/Connection.h"
#include "statistics/data/SelectionFilter.h"

#include <QString>
#include <vector>

// The outcome flags an egg state can carry.
enum class EggFlag { Presente, Infertil, MorteEmbrionaria, MorteCrescimento, MorteNegligente };

// Every count the breeding statistics need, taken in one read of the
// selection's egg lines: the lines grouped by their state and by the months
// of their laying and separation dates, with the earliest and latest dates.
// A count per figure would read the same lines some seventy times.
class EggTally {
public:
    struct Group {
        QString state;        // the state's name (Ovo_Estado.Estado); null when it has none
        bool flags[5] = {};   // indexed by EggFlag
        int layingMonth = 0;  // 1-12, 0 without a laying date
        int separationMonth = 0;
        qint64 count = 0;
    };

    // The one query over the egg lines, with the selection's values to bind.
    static QString query(const BreedingSelection& selection);
    // Throws db::Error with the database's description.
    static EggTally read(const db::ConnectionPtr& connection, const BreedingSelection& selection);

    const std::vector<Group>& groups() const { return m_groups; }
    void add(const Group& group) { m_groups.push_back(group); }

    qint64 total() const;
    qint64 withFlag(EggFlag flag) const;
    qint64 ofState(const QString& name) const;
    qint64 laidIn(int month) const;
    qint64 laidIn(int month, EggFlag flag) const;
    qint64 separatedIn(int month, EggFlag flag) const;

    // The earliest laying date and the latest separation and hatching dates;
    // null when no line of the selection has one.
    QDate firstLaying, lastSeparation, lastHatching;
    // The earliest hatching and separation dates, for a selection without laying dates.
    QDate firstHatching, firstSeparation;

private:
    std::vector<Group> m_groups;
};
