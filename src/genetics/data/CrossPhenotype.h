#pragma once

#include <QCoreApplication>

#include "genetics/data/Genotype.h"

#include <array>
#include <vector>

// What a bird of those genes looks like, in words: its sex, the mutations it
// shows (or the look of the wild bird when it shows none), and those it only
// carries: "Macho verde portador de azul", "Fêmea canela ino". A dominant gene
// looks the same in one copy (SF) as in two (DF), and the words say so; a
// semi-dominant one shows which.
namespace CrossPhenotype {

QString describe(const SpeciesGenetics& species, BirdSex sex, const std::vector<GeneState>& states);

// The same words for many birds of one species (every young of a cross): each
// gene's words are made once, and each bird's sentence is put together from them.
class Describer {
public:
    explicit Describer(const SpeciesGenetics& species);
    QString describe(BirdSex sex, const std::vector<GeneState>& states) const;

private:
    struct Words {
        QString carried;                // P: the name in a sentence
        std::array<QString, 3> shown{}; // V, SF, DF
    };
    std::vector<Words> m_genes;
    QString m_wildMale;
    QString m_wildFemale;
    // The sentence's own words, in the interface's language, looked up once.
    QString m_male = sexName(BirdSex::Male);
    QString m_female = sexName(BirdSex::Female);
    QString m_carrierMale = QCoreApplication::translate("CrossPhenotype", " portador de ");
    QString m_carrierFemale = QCoreApplication::translate("CrossPhenotype", " portadora de ");
    QString m_and = QCoreApplication::translate("CrossPhenotype", " e ");
};

} // namespace CrossPhenotype
