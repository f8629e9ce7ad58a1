#include "genetics/data/CrossPhenotype.h"

#include <QCoreApplication>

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

QString listed(const QStringList& names)
{
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QCoreApplication::translate("CrossPhenotype", " e ") + names.last();
}

} // namespace

QString describe(const SpeciesGenetics& species, BirdSex sex, const std::vector<GeneState>& states)
{
    QStringList shown;
    QStringList carried;
    for (size_t i = 0; i < species.genes.size() && i < states.size(); ++i) {
        const GeneInfo& gene = species.genes[i];
        const QString name = inSentence(gene.name.trimmed().isEmpty() ? gene.code : gene.name);
        switch (states[i]) {
        case GeneState::N:
            break;
        case GeneState::P:
            carried << name;
            break;
        case GeneState::V:
            shown << name;
            break;
        case GeneState::SF:
        case GeneState::DF:
            if (gene.inheritance == Inheritance::Dominant)
                shown << name + QCoreApplication::translate("CrossPhenotype", " (SF ou DF, iguais à vista)");
            else
                shown << name + (states[i] == GeneState::SF ? QStringLiteral(" (SF)") : QStringLiteral(" (DF)"));
            break;
        }
    }
    const bool male = sex == BirdSex::Male;
    QString text = sexName(sex) + QLatin1Char(' ')
        + (shown.isEmpty() ? (male ? species.wildMale : species.wildFemale) : shown.join(QLatin1Char(' ')));
    if (!carried.isEmpty())
        text += (male ? QCoreApplication::translate("CrossPhenotype", " portador de ") : QCoreApplication::translate("CrossPhenotype", " portadora de ")) + listed(carried);
    return text;
}

} // namespace CrossPhenotype
