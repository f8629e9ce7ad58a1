#include "genetics/data/CrossPhenotype.h"

#include <QCoreApplication>
#include <QVarLengthArray>

namespace CrossPhenotype {

namespace {

// Gene names are written as the breeder likes them ("Azul"); inside a
// sentence they start in lower case, unless they are initials ("DEC").
QString inSentence(const QString& name)
{
    const QString n = name.trimmed();
    if (n.size() >= 2 && n.at(1).isUpper())
        return n;
    return n.left(1).toLower() + n.mid(1);
}

int shownIndex(GeneState s)
{
    return s == GeneState::V ? 0 : s == GeneState::SF ? 1 : 2;
}

} // namespace

Describer::Describer(const SpeciesGenetics& species)
    : m_wildMale(species.wildMale), m_wildFemale(species.wildFemale)
{
    m_genes.reserve(species.genes.size());
    for (const GeneInfo& gene : species.genes) {
        Words w;
        w.carried = inSentence(gene.name.trimmed().isEmpty() ? gene.code : gene.name);
        w.shown[0] = w.carried;
        if (gene.inheritance == Inheritance::Dominant) {
            w.shown[1] = w.carried + QCoreApplication::translate("CrossPhenotype", " (SF ou DF, iguais à vista)");
            w.shown[2] = w.shown[1];
        } else {
            w.shown[1] = w.carried + QStringLiteral(" (SF)");
            w.shown[2] = w.carried + QStringLiteral(" (DF)");
        }
        m_genes.push_back(std::move(w));
    }
}

QString Describer::describe(BirdSex sex, const std::vector<GeneState>& states) const
{
    QVarLengthArray<const QString*, 16> shown;
    QVarLengthArray<const QString*, 16> carried;
    const size_t n = std::min(m_genes.size(), states.size());
    for (size_t i = 0; i < n; ++i) {
        const GeneState s = states[i];
        if (s == GeneState::N)
            continue;
        if (s == GeneState::P)
            carried.append(&m_genes[i].carried);
        else
            shown.append(&m_genes[i].shown[size_t(shownIndex(s))]);
    }
    const bool male = sex == BirdSex::Male;
    QString text;
    text.reserve(96);
    text += male ? m_male : m_female;
    text += QLatin1Char(' ');
    if (shown.isEmpty())
        text += male ? m_wildMale : m_wildFemale;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += *shown[i];
    }
    if (!carried.isEmpty()) {
        text += male ? m_carrierMale : m_carrierFemale;
        // "a, b e c"
        for (qsizetype i = 0; i < carried.size(); ++i) {
            if (i > 0)
                if (i == carried.size() - 1)
                    text += m_and;
                else
                    text += QLatin1StringView(", ");
            text += *carried[i];
        }
    }
    return text;
}

QString describe(const SpeciesGenetics& species, BirdSex sex, const std::vector<GeneState>& states)
{
    return Describer(species).describe(sex, states);
}

} // namespace CrossPhenotype
