#pragma once

#include "genetics/data/Genotype.h"

// A bird's genes written as text, as the command line takes and gives them:
// a comma-separated list of CODE=STATE items (AZ=P,FE=SF,OP=V), the genes not
// named being normal. A male's sex-linked genes may instead be given by
// chromosome as one item Z=A/B, where A and B list the genes on each of his
// two Z chromosomes joined by "+", or "-" for none (Z=CN+IN/- both on one Z,
// Z=CN/IN one on each).
namespace GenotypeText {

// Throws GenotypeError naming the item at fault: an unknown code, a state the
// gene cannot have, a female split for a sex-linked gene, a gene given twice,
// or a male split for two or more sex-linked genes without saying which Z
// carries each (it decides which young are possible).
Genotype parse(const SpeciesGenetics& species, BirdSex sex, const QString& text);

// The genes not in state N as CODE=STATE joined by "," in code order, or "-"
// when there are none. With `chromosome`, a male split for two or more
// sex-linked genes has them written by chromosome (Z=A/B) after the others.
QString format(const SpeciesGenetics& species, BirdSex sex, const std::vector<GeneState>& states,
               const std::vector<int>* chromosome = nullptr);

// format() for many birds of one species (every young of a cross): the genes'
// order and items are worked out once.
class Writer {
public:
    explicit Writer(const SpeciesGenetics& species);
    QString format(BirdSex sex, const std::vector<GeneState>& states, const std::vector<int>* chromosome = nullptr) const;

private:
    std::vector<int> m_order; // genes by code
    std::vector<QString> m_codes;
    std::vector<char> m_sexLinked;
};

}
