#include "genetics/data/GenotypeText.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>

namespace GenotypeText {

namespace {

int findGene(const SpeciesGenetics& species, const QString& code, bool sexLinkedOnly)
{
    const int found = sexLinkedOnly ? species.find(code, true) : species.find(code);
    if (found >= 0)
        return found;
    // A code typed in another case, when it names one gene only.
    int match = -1;
    for (size_t i = 0; i < species.genes.size(); ++i) {
        if (sexLinkedOnly && !species.genes[i].sexLinked())
            continue;
        if (species.genes[i].code.compare(code, Qt::CaseInsensitive) == 0) {
            if (match >= 0)
                return -1;
            match = int(i);
        }
    }
    return match;
}

[[noreturn]] void unknownGene(const SpeciesGenetics& species, const QString& code, bool sexLinkedOnly)
{
    QStringList known;
    for (const GeneInfo& g : species.genes) {
        if (!sexLinkedOnly || g.sexLinked())
            known << g.code;
    }
    const QString what = sexLinkedOnly ? QCoreApplication::translate("GenotypeText", "gene ligado ao sexo") : QCoreApplication::translate("GenotypeText", "gene");
    throw GenotypeError(QCoreApplication::translate("GenotypeText", "%1 desconhecido na espécie %2: \"%3\" (%4).")
                            .arg(what.left(1).toUpper() + what.mid(1), species.species, code,
                                 known.isEmpty() ? QCoreApplication::translate("GenotypeText", "a espécie não tem nenhum")
                                                 : QCoreApplication::translate("GenotypeText", "conhecidos: ") + known.join(QStringLiteral(", "))));
}

// One side of Z=A/B: the sex-linked genes on one chromosome.
QList<int> chromosomeGenes(const SpeciesGenetics& species, const QString& side, const QString& item)
{
    const QString text = side.trimmed();
    if (text == QLatin1String("-"))
        return {};
    if (text.isEmpty())
        throw GenotypeError(QCoreApplication::translate("GenotypeText", "Em \"%1\" falta o que traz um dos cromossomas Z (\"-\" quando não traz "
                                           "nenhum gene).")
                                .arg(item));
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char('+'))) {
        const QString code = part.trimmed();
        if (code.isEmpty())
            throw GenotypeError(QCoreApplication::translate("GenotypeText", "Em \"%1\" há um \"+\" sem gene.").arg(item));
        const int gene = findGene(species, code, true);
        if (gene < 0) {
            if (findGene(species, code, false) >= 0)
                throw GenotypeError(QCoreApplication::translate("GenotypeText", "Em \"%1\": o gene %2 não é ligado ao sexo e não pode ser dado por "
                                                   "cromossoma Z; dê-o como %2=ESTADO.")
                                        .arg(item, code));
            unknownGene(species, code, true);
        }
        if (out.contains(gene))
            throw GenotypeError(QCoreApplication::translate("GenotypeText", "Em \"%1\" o gene %2 aparece duas vezes no mesmo cromossoma.").arg(item, code));
        out << gene;
    }
    return out;
}

} // namespace

Genotype parse(const SpeciesGenetics& species, BirdSex sex, const QString& text)
{
    Genotype g = Genotype::normal(species, sex);
    std::vector<bool> given(species.genes.size(), false);
    bool byChromosome = false;
    if (text.trimmed().isEmpty())
        return g;
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString item = raw.trimmed();
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (item.isEmpty())
            throw GenotypeError(QCoreApplication::translate("GenotypeText", "A lista de genes \"%1\" tem um item vazio (vírgulas a mais?).").arg(text));
        if (eq <= 0)
            throw GenotypeError(QCoreApplication::translate("GenotypeText", "\"%1\" não é CÓDIGO=ESTADO nem Z=A/B.").arg(item));
        const QString code = item.left(eq).trimmed();
        const QString value = item.mid(eq + 1).trimmed();
        if (code.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0 && findGene(species, code, false) < 0) {
            if (sex == BirdSex::Female)
                throw GenotypeError(QCoreApplication::translate("GenotypeText", "\"%1\": uma fêmea tem um só cromossoma Z; dê os seus genes ligados "
                                                   "ao sexo como CÓDIGO=V.")
                                        .arg(item));
            if (byChromosome)
                throw GenotypeError(QCoreApplication::translate("GenotypeText", "O item Z=A/B foi dado mais de uma vez."));
            const QStringList sides = value.split(QLatin1Char('/'));
            if (sides.size() != 2)
                throw GenotypeError(QCoreApplication::translate("GenotypeText", "\"%1\" deve ser Z=A/B: os genes de cada cromossoma Z, separados por "
                                                   "\"/\" (por exemplo Z=CN+IN/- ou Z=CN/IN).")
                                        .arg(item));
            byChromosome = true;
            const QList<int> first = chromosomeGenes(species, sides[0], item);
            const QList<int> second = chromosomeGenes(species, sides[1], item);
            QList<int> named = first;
            for (int gene : second) {
                if (!named.contains(gene))
                    named << gene;
            }
            for (int gene : named) {
                if (given[size_t(gene)])
                    throw GenotypeError(QCoreApplication::translate("GenotypeText", "O gene %1 foi dado mais de uma vez.").arg(species.genes[size_t(gene)].code));
                given[size_t(gene)] = true;
                if (first.contains(gene) && second.contains(gene)) {
                    g.states[size_t(gene)] = GeneState::V;
                    g.chromosome[size_t(gene)] = 0;
                } else {
                    g.states[size_t(gene)] = GeneState::P;
                    g.chromosome[size_t(gene)] = first.contains(gene) ? 1 : 2;
                }
            }
            continue;
        }
        const int gene = findGene(species, code, false);
        if (gene < 0)
            unknownGene(species, code, false);
        if (given[size_t(gene)])
            throw GenotypeError(QCoreApplication::translate("GenotypeText", "O gene %1 foi dado mais de uma vez.").arg(species.genes[size_t(gene)].code));
        given[size_t(gene)] = true;
        GeneState state;
        if (!parseState(value, state))
            throw GenotypeError(QCoreApplication::translate("GenotypeText", "\"%1\": o estado \"%2\" não existe (estados: N, P, V, SF, DF).").arg(item, value));
        g.states[size_t(gene)] = state;
        g.chromosome[size_t(gene)] = 0;
    }
    g.check(species);
    if (sex == BirdSex::Male) {
        QStringList unplaced;
        int split = 0;
        for (size_t i = 0; i < species.genes.size(); ++i) {
            if (!species.genes[i].sexLinked() || g.states[i] != GeneState::P)
                continue;
            ++split;
            if (g.chromosome[i] == 0)
                unplaced << species.genes[i].code;
        }
        if (split >= 2 && !unplaced.isEmpty())
            throw GenotypeError(QCoreApplication::translate("GenotypeText", "O macho é portador de %1 genes ligados ao sexo: diga em que cromossoma Z "
                                               "está cada um com um item Z=A/B (por exemplo Z=%2/- se estão juntos, "
                                               "ou Z=%3 se estão um em cada).")
                                    .arg(split)
                                    .arg(unplaced.join(QLatin1Char('+')), unplaced.mid(0, 2).join(QLatin1Char('/'))));
        for (size_t i = 0; i < species.genes.size(); ++i) {
            if (species.genes[i].sexLinked() && g.states[i] == GeneState::P && g.chromosome[i] == 0)
                g.chromosome[i] = 1;
        }
    }
    return g;
}

Writer::Writer(const SpeciesGenetics& species)
    : m_order(species.genes.size())
{
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](int a, int b) { return species.genes[size_t(a)].code < species.genes[size_t(b)].code; });
    for (const GeneInfo& gene : species.genes) {
        m_codes.push_back(gene.code);
        m_sexLinked.push_back(gene.sexLinked() ? 1 : 0);
    }
}

QString Writer::format(BirdSex sex, const std::vector<GeneState>& states, const std::vector<int>* chromosome) const
{
    bool byChromosome = false;
    if (chromosome && sex == BirdSex::Male) {
        int split = 0;
        for (size_t i = 0; i < states.size(); ++i)
            split += m_sexLinked[i] && states[i] == GeneState::P ? 1 : 0;
        byChromosome = split >= 2;
    }
    QString text;
    text.reserve(64);
    QVarLengthArray<int, 16> z1;
    QVarLengthArray<int, 16> z2;
    for (int i : m_order) {
        const GeneState s = states[size_t(i)];
        if (s == GeneState::N)
            continue;
        if (byChromosome && m_sexLinked[size_t(i)]) {
            const int on = s == GeneState::V ? 0 : (*chromosome)[size_t(i)];
            if (on != 2)
                z1.append(i);
            if (on != 1)
                z2.append(i);
            continue;
        }
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += m_codes[size_t(i)];
        text += QLatin1Char('=');
        text += stateCode(s);
    }
    if (byChromosome) {
        const auto side = [&](const QVarLengthArray<int, 16>& genes) {
            if (genes.isEmpty())
                text += QLatin1Char('-');
            for (qsizetype k = 0; k < genes.size(); ++k) {
                if (k > 0)
                    text += QLatin1Char('+');
                text += m_codes[size_t(genes[k])];
            }
        };
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QLatin1StringView("Z=");
        side(z1);
        text += QLatin1Char('/');
        side(z2);
    }
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString format(const SpeciesGenetics& species, BirdSex sex, const std::vector<GeneState>& states,
               const std::vector<int>* chromosome)
{
    return Writer(species).format(sex, states, chromosome);
}

} // namespace GenotypeText
