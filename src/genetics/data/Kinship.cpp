#include "genetics/data/Kinship.h"

#include <QCoreApplication>

#include <memory>

namespace Kinship {

namespace {

// The sex recorded for a bird of the stock (or, when it left, the archive), as its code.
QString sexOf(const db::ConnectionPtr& connection, const QString& identification)
{
    return connection
        ->scalar(QStringLiteral("SELECT Sexo FROM (SELECT Sexo, 0 AS Onde FROM Passaros WHERE Identificação = ?1 "
                                "UNION ALL SELECT Sexo, 1 FROM Arquivo_Passaros WHERE Identificação = ?1) "
                                "ORDER BY Onde LIMIT 1"),
                 {identification})
        .toString()
        .trimmed()
        .toUpper();
}

} // namespace

BirdsF inbreedingOf(const db::ConnectionPtr& connection, const QStringList& identifications)
{
    BirdsF out;
    const Parentage parentage = identifications.isEmpty() ? Parentage::readAll(connection)
                                                          : Parentage::readAncestry(connection, identifications);
    out.problems = parentage.problems();
    Inbreeding inbreeding(parentage);
    if (identifications.isEmpty()) {
        const std::vector<double>& f = inbreeding.allF();
        for (const int b : parentage.keptBirds())
            out.birds.push_back({parentage.identification(b), f[b]});
        return out;
    }
    for (const QString& id : identifications) {
        const int b = parentage.find(id);
        if (b == Parentage::Unknown || !parentage.isKept(b)) {
            out.unknown << id;
            continue;
        }
        out.birds.push_back({parentage.identification(b), inbreeding.F(b)});
    }
    return out;
}

PairFigures pairOf(const db::ConnectionPtr& connection, const QString& male, const QString& female)
{
    const Parentage parentage = Parentage::readAncestry(connection, {male, female});
    PairFigures out;
    const int m = parentage.find(male), f = parentage.find(female);
    for (const auto& [id, b] : {std::pair{male, m}, std::pair{female, f}})
        if (b == Parentage::Unknown || !parentage.isKept(b))
            out.unknown << id;
    if (!out.unknown.isEmpty()) {
        out.male = male;
        out.female = female;
        out.problems = parentage.problems();
        return out;
    }
    Inbreeding inbreeding(parentage);
    return analyse(parentage, inbreeding, m, f);
}

QStringList notAPair(const db::ConnectionPtr& connection, const PairFigures& pair)
{
    QStringList out;
    if (pair.male.isEmpty() || pair.female.isEmpty())
        return out;
    if (pair.male == pair.female) {
        out << QCoreApplication::translate("Kinship", "A ave \"%1\" não pode ser o macho e a fêmea do casal.")
                   .arg(pair.male);
        return out;
    }
    const QString maleSex = sexOf(connection, pair.male);
    const QString femaleSex = sexOf(connection, pair.female);
    if (maleSex == QLatin1String("F"))
        out << QCoreApplication::translate("Kinship", "A ave \"%1\", dada como macho, é uma fêmea.").arg(pair.male);
    if (femaleSex == QLatin1String("M"))
        out << QCoreApplication::translate("Kinship", "A ave \"%1\", dada como fêmea, é um macho.").arg(pair.female);
    if (maleSex == QLatin1String("F") && femaleSex == QLatin1String("M"))
        out << QCoreApplication::translate("Kinship", "Indique primeiro o macho e depois a fêmea.");
    return out;
}

PairFigures analyse(const Parentage& parentage, Inbreeding& inbreeding, int male, int female, int generations)
{
    PairFigures out;
    out.problems = parentage.problems();
    out.male = male == Parentage::Unknown ? QString() : parentage.identification(male);
    out.female = female == Parentage::Unknown ? QString() : parentage.identification(female);
    if (male == Parentage::Unknown || female == Parentage::Unknown)
        return out;

    // Within a limit the figures are those of the pedigree cut there, with
    // its own F for each ancestor.
    const Parentage* p = &parentage;
    Inbreeding* in = &inbreeding;
    std::unique_ptr<Parentage::Within> within;
    std::unique_ptr<Inbreeding> local;
    if (generations != AllGenerations) {
        within = std::make_unique<Parentage::Within>(parentage.within(male, female, generations));
        local = std::make_unique<Inbreeding>(within->pedigree);
        p = &within->pedigree;
        in = local.get();
        male = within->male;
        female = within->female;
    }
    out.chicksF = in->kinship(male, female);
    for (const Inbreeding::Contribution& c : in->commonAncestors(male, female))
        out.ancestors.push_back({p->identification(c.ancestor), c.value, c.fatherSide, c.motherSide,
                                 p->isKept(c.ancestor)});
    return out;
}

} // namespace Kinship
