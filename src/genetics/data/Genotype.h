#pragma once

#include "genetics/data/CrossFraction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// How a gene passes from parents to young. Autosomal genes come in two copies
// in both sexes; sex-linked genes lie on the Z chromosome, of which a male
// (ZZ) has two and a female (ZW) one.
enum class Inheritance { Recessive, SemiDominant, Dominant, SexLinked };

enum class BirdSex { Male, Female };

// A bird's state for one gene. Recessive and sex-linked genes: N normal,
// P split (one copy, not seen), V visual. Dominant and semi-dominant ones:
// N, SF single factor, DF double factor. A female is N or V for a sex-linked
// gene: her one Z carries it or not.
enum class GeneState { N, P, V, SF, DF };

QString stateCode(GeneState state);
// "N", "P", "V", "SF", "DF" in any case; false for anything else.
bool parseState(const QString& text, GeneState& state);
// The copies of the gene the state stands for (0, 1 or 2; a female's V on her one Z is 1).
int copiesOf(GeneState state, Inheritance inheritance, BirdSex sex);

struct GeneInfo {
    QString code; // CodGene
    QString name; // the gene's name in words, for the phenotype
    Inheritance inheritance = Inheritance::Recessive;
    bool sexLinked() const { return inheritance == Inheritance::SexLinked; }
};

// Two sex-linked genes of the species and how often crossing-over parts them.
struct GeneLink {
    int first = -1; // indexes into SpeciesGenetics::genes
    int second = -1;
    CrossFraction recombination;
};

// A bad genotype or an impossible request: the text says what and which gene.
class GenotypeError : public std::runtime_error {
public:
    explicit GenotypeError(const QString& text);
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// The genes of a species as its genetics tables hold them.
struct SpeciesGenetics {
    QString species;
    // The look of a bird without any mutation, in words ("verde"; "cinzento" / "cinzenta").
    QString wildMale = QStringLiteral("normal");
    QString wildFemale = QStringLiteral("normal");
    std::vector<GeneInfo> genes; // autosomal genes, then sex-linked ones, each by code
    std::vector<GeneLink> links;

    // The gene with that code, or -1. A code given to both an autosomal and a
    // sex-linked gene throws GenotypeError (the bird's genes could not say which).
    int find(const QString& code) const;
    int find(const QString& code, bool sexLinked) const;
    // The states a bird of that sex can have for the gene, N first.
    QList<GeneState> statesFor(int gene, BirdSex sex) const;
};

// One bird's genes against its species' list: a state per gene and, for a
// male split for sex-linked genes, which of his two Z chromosomes (1 or 2)
// carries each; 0 everywhere else.
struct Genotype {
    BirdSex sex = BirdSex::Male;
    std::vector<GeneState> states;
    std::vector<int> chromosome;

    static Genotype normal(const SpeciesGenetics& species, BirdSex sex);
    // Throws GenotypeError for a state the gene or the sex cannot have.
    void check(const SpeciesGenetics& species) const;
};

QString inheritanceName(Inheritance inheritance);
QString sexName(BirdSex sex);
