#pragma once

#include "core/data/Connection.h"
#include "genetics/data/Genotype.h"

#include <QStringList>

#include <optional>

// What the genetics tables and the bird tables say for the calculator: the
// species, a species' genes with their mode of inheritance and the linkage
// between its sex-linked genes, and the birds of the stock.
namespace GeneticsQueries {

// The species of the species table, in the table's order.
QStringList species(const db::ConnectionPtr& c);

// The species-table name a text stands for: the same name, or else the one
// name equal to it regardless of case and accents. Throws GenotypeError when
// there is none or more than one.
QString resolveSpecies(const db::ConnectionPtr& c, const QString& text);

// A species' genes: the autosomal genes (recessive, semi-dominant or
// dominant by their flags; a gene without a flag counts as recessive) and the
// sex-linked ones, each list by code, with the linkage figures between
// sex-linked genes (a file of an earlier version, not yet upgraded, has none).
// A code repeated within one table is taken once.
SpeciesGenetics read(const db::ConnectionPtr& c, const QString& species);

// The stock's birds of a species and sex ("M" or "F"), by identification.
QStringList stockBirds(const db::ConnectionPtr& c, const QString& species, BirdSex sex);

// The linkage rows of a species (table GEN_LIGACAO), for its grid: one
// parameter, the species.
QString linkRowsQuery();
// What is wrong with a linkage row about to be written, in words; empty when
// nothing is: the two codes must be two different sex-linked genes of the
// species, and the figure a percentage from 0 to 50.
QString linkProblem(const db::ConnectionPtr& c, const QString& species, const QString& gene1, const QString& gene2,
                    const QVariant& percent);

struct Bird {
    QString identification; // as the table spells it
    bool archive = false;   // in Arquivo_Passaros rather than Passaros
    QString species;
    std::optional<BirdSex> sex; // none for a bird whose sex is not M or F
};
// A bird by its identification: the stock's, or else the archive's.
std::optional<Bird> findBird(const db::ConnectionPtr& c, const QString& identification);

}
