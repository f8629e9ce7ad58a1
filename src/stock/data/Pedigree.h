#pragma once

#include "core/data/Connection.h"
#include "stock/data/CAve.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

class ParentLookup;

// A bird and its ancestors over four generations, kept in the order of the
// pedigree table: the bird, father, mother, the four grandparents, the eight
// great-grandparents. Each bird's father sits at 2i+1 and its mother at 2i+2,
// which is exactly the order of the table's columns.
class Pedigree {
public:
    static constexpr int Birds = 15;

    // Walks up from the bird with this identification and ring (the ring as
    // the user sees it, written or not). An ancestor that is missing has no
    // ancestors either.
    static Pedigree Walk(ParentLookup& lookup, const QString& identificacao, const QString& anilha);

    const CAve& bird(int index) const { return m_birds.at(index); }
    // The 30 texts of the table's row: identification and ring of each bird.
    QVariantList values() const;
    // The 30 columns of ArvoreGeneologica, in order.
    static const QStringList& Columns();

    // Empties the pedigree table and writes this pedigree as its one row, in one
    // unit of work; throws db::Error, and then the table is left as it was.
    void Store(const db::ConnectionPtr& connection) const;

private:
    std::array<CAve, Birds> m_birds;
};
