#include "genetics/data/Genotype.h"

#include <QCoreApplication>

GenotypeError::GenotypeError(const QString& text)
    : std::runtime_error(text.toStdString()), m_text(text)
{
}

QString stateCode(GeneState state)
{
    switch (state) {
    case GeneState::N:
        return QStringLiteral("N");
    case GeneState::P:
        return QStringLiteral("P");
    case GeneState::V:
        return QStringLiteral("V");
    case GeneState::SF:
        return QStringLiteral("SF");
    case GeneState::DF:
        return QStringLiteral("DF");
    }
    return {};
}

bool parseState(const QString& text, GeneState& state)
{
    for (GeneState s : {GeneState::N, GeneState::P, GeneState::V, GeneState::SF, GeneState::DF}) {
        if (text.compare(stateCode(s), Qt::CaseInsensitive) == 0) {
            state = s;
            return true;
        }
    }
    return false;
}

int copiesOf(GeneState state, Inheritance inheritance, BirdSex sex)
{
    switch (state) {
    case GeneState::N:
        return 0;
    case GeneState::P:
    case GeneState::SF:
        return 1;
    case GeneState::V:
        return inheritance == Inheritance::SexLinked && sex == BirdSex::Female ? 1 : 2;
    case GeneState::DF:
        return 2;
    }
    return 0;
}

QString inheritanceName(Inheritance inheritance)
{
    switch (inheritance) {
    case Inheritance::Recessive:
        return QCoreApplication::translate("Genotype", "recessivo");
    case Inheritance::SemiDominant:
        return QCoreApplication::translate("Genotype", "semidominante");
    case Inheritance::Dominant:
        return QCoreApplication::translate("Genotype", "dominante");
    case Inheritance::SexLinked:
        return QCoreApplication::translate("Genotype", "ligado ao sexo");
    }
    return {};
}

QString sexName(BirdSex sex)
{
    return sex == BirdSex::Male ? QCoreApplication::translate("Genotype", "Macho") : QCoreApplication::translate("Genotype", "Fêmea");
}

int SpeciesGenetics::find(const QString& code) const
{
    const int autosomal = find(code, false);
    const int linked = find(code, true);
    if (autosomal >= 0 && linked >= 0)
        throw GenotypeError(QCoreApplication::translate("SpeciesGenetics", "O código %1 é de um gene autossómico e de um gene ligado ao sexo da espécie "
                                           "%2: mude o código de um deles nas tabelas de genética.")
                                .arg(code, species));
    return autosomal >= 0 ? autosomal : linked;
}

int SpeciesGenetics::find(const QString& code, bool sexLinked) const
{
    for (size_t i = 0; i < genes.size(); ++i) {
        if (genes[i].sexLinked() == sexLinked && genes[i].code == code)
            return int(i);
    }
    return -1;
}

QList<GeneState> SpeciesGenetics::statesFor(int gene, BirdSex sex) const
{
    switch (genes.at(size_t(gene)).inheritance) {
    case Inheritance::Recessive:
        return {GeneState::N, GeneState::P, GeneState::V};
    case Inheritance::SemiDominant:
    case Inheritance::Dominant:
        return {GeneState::N, GeneState::SF, GeneState::DF};
    case Inheritance::SexLinked:
        if (sex == BirdSex::Female)
            return {GeneState::N, GeneState::V};
        return {GeneState::N, GeneState::P, GeneState::V};
    }
    return {};
}

Genotype Genotype::normal(const SpeciesGenetics& species, BirdSex sex)
{
    Genotype g;
    g.sex = sex;
    g.states.assign(species.genes.size(), GeneState::N);
    g.chromosome.assign(species.genes.size(), 0);
    return g;
}

void Genotype::check(const SpeciesGenetics& species) const
{
    if (states.size() != species.genes.size() || chromosome.size() != species.genes.size())
        throw GenotypeError(QCoreApplication::translate("Genotype", "Os genes da ave não correspondem aos da espécie %1.").arg(species.species));
    for (size_t i = 0; i < states.size(); ++i) {
        const GeneInfo& gene = species.genes[i];
        if (species.statesFor(int(i), sex).contains(states[i]))
            continue;
        if (gene.sexLinked() && sex == BirdSex::Female && states[i] == GeneState::P)
            throw GenotypeError(QCoreApplication::translate("Genotype", "Uma fêmea não pode ser portadora do gene ligado ao sexo %1 (%2): tem um "
                                               "só cromossoma Z, e o gene vê-se (V) ou não está lá (N).")
                                    .arg(gene.code, gene.name));
        QStringList allowed;
        for (GeneState s : species.statesFor(int(i), sex))
            allowed << stateCode(s);
        throw GenotypeError(QCoreApplication::translate("Genotype", "O gene %1 (%2) é %3: o estado %4 não lhe serve (estados possíveis: %5).")
                                .arg(gene.code, gene.name, inheritanceName(gene.inheritance), stateCode(states[i]),
                                     allowed.join(QStringLiteral(", "))));
    }
}
