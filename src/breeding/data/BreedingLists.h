#pragma once

#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

// The statement of one read-only list of the breeding register, and how it is
// re-sorted by one of its columns.
struct BreedingListQuery {
    // The statement before its order clause.
    QString body;
    QVariantList params;
    // Column name -> sort expression; a column not listed sorts by its own name.
    std::vector<std::pair<QString, QString>> sortExpressions;

    // The statement in the order the list opens with: by clutch and egg.
    QString initial() const;
    // The statement ordered by a column of the list, ascending.
    QString orderedBy(const QString& column) const;
};

namespace BreedingLists {

// The eggs laid whose state is not yet known.
BreedingListQuery eggsLaid();
// The chicks present of the clutches of a year, with their age in days.
BreedingListQuery chicks(int year);

}
