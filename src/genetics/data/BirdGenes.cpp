#include "genetics/data/BirdGenes.h"

#include "core/data/DbError.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>

namespace BirdGenes {

Genotype read(const db::ConnectionPtr& c, const SpeciesGenetics& species, const QString& identification, bool archive,
              BirdSex sex, QStringList* ignored)
{
    Genotype g = Genotype::normal(species, sex);
    const auto rows = c->rows(QStringLiteral("SELECT LigadoSexo, CodGene, Estado, Cromossoma FROM GEN_AVES "
                                             "WHERE Identificação = ? AND Arquivo = ? ORDER BY LigadoSexo, CodGene"),
                              {identification, archive ? 1 : 0});
    for (const auto& row : rows) {
        const bool sexLinked = row.at(0).toBool();
        const QString code = row.at(1).toString();
        const QString stateText = row.at(2).toString();
        const int gene = species.find(code, sexLinked);
        GeneState state;
        if (gene < 0 || !parseState(stateText, state) || !species.statesFor(gene, sex).contains(state)) {
            if (ignored)
                *ignored << code + QLatin1Char('=') + stateText;
            continue;
        }
        g.states[size_t(gene)] = state;
        if (sexLinked && sex == BirdSex::Male && state == GeneState::P)
            g.chromosome[size_t(gene)] = row.at(3).toInt() == 2 ? 2 : 1;
    }
    return g;
}

void write(const db::ConnectionPtr& c, const SpeciesGenetics& species, const QString& identification, bool archive,
           const Genotype& genotype)
{
    genotype.check(species);
    const QString table = archive ? QStringLiteral("Arquivo_Passaros") : QStringLiteral("Passaros");
    db::UnitOfWork work(c);
    if (c->scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Identificação = ?").arg(table), {identification}).toInt() != 1)
        throw db::Error(QCoreApplication::translate("BirdGenes", "A ave \"%1\" não está %2: os genes não foram gravados.")
                            .arg(identification, archive ? QCoreApplication::translate("BirdGenes", "no arquivo") : QCoreApplication::translate("BirdGenes", "no plantel")));
    auto remove = c->prepare(QStringLiteral("DELETE FROM GEN_AVES WHERE Identificação = ? AND Arquivo = ? AND "
                                            "LigadoSexo = ? AND CodGene = ?"));
    auto insert = c->prepare(QStringLiteral("INSERT INTO GEN_AVES (Identificação, Arquivo, LigadoSexo, CodGene, Estado, "
                                            "Cromossoma) VALUES (?, ?, ?, ?, ?, ?)"));
    for (size_t i = 0; i < species.genes.size(); ++i) {
        const GeneInfo& gene = species.genes[i];
        remove.reset();
        remove.bindAll({identification, archive ? 1 : 0, gene.sexLinked() ? 1 : 0, gene.code});
        remove.exec();
        const GeneState state = genotype.states[i];
        if (state == GeneState::N)
            continue;
        const bool placed = gene.sexLinked() && genotype.sex == BirdSex::Male && state == GeneState::P;
        insert.reset();
        insert.bindAll({identification, archive ? 1 : 0, gene.sexLinked() ? 1 : 0, gene.code, stateCode(state),
                        placed ? QVariant(genotype.chromosome[i] == 2 ? 2 : 1) : QVariant()});
        insert.exec();
    }
    work.commit();
}

} // namespace BirdGenes
