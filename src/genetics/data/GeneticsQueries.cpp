#include "genetics/data/GeneticsQueries.h"

#include "genetics/data/MutationCatalogue.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace GeneticsQueries {

namespace {

bool hasTable(const db::ConnectionPtr& c, const QString& table)
{
    return c->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
               .toInt()
        > 0;
}

} // namespace

QStringList species(const db::ConnectionPtr& c)
{
    QStringList out;
    for (const auto& row : c->rows(QStringLiteral("SELECT Nome FROM Especies WHERE Nome IS NOT NULL ORDER BY rowid")))
        out << row.at(0).toString();
    return out;
}

QString resolveSpecies(const db::ConnectionPtr& c, const QString& text)
{
    const QStringList all = species(c);
    if (all.contains(text))
        return text;
    QStringList matches;
    for (const QString& name : all) {
        if (MutationCatalogue::folded(name) == MutationCatalogue::folded(text) && !matches.contains(name))
            matches << name;
    }
    if (matches.size() == 1)
        return matches.first();
    throw GenotypeError(QCoreApplication::translate("MutationTables", "Espécie desconhecida: \"%1\" (espécies: %2).")
                            .arg(text, all.isEmpty() ? QStringLiteral("nenhuma") : all.join(QStringLiteral(", "))));
}

SpeciesGenetics read(const db::ConnectionPtr& c, const QString& speciesName)
{
    SpeciesGenetics s;
    s.species = speciesName;
    if (const MutationCatalogue::Species* known = MutationCatalogue::find(speciesName)) {
        s.wildMale = known->wildMale;
        s.wildFemale = known->wildFemale;
    }
    QSet<QString> seen;
    for (const auto& row : c->rows(QStringLiteral("SELECT CodGene, Gene, Recessivo, SemiDominante, Dominante "
                                                  "FROM GEN_AUTOSSOMAS WHERE [Espécie] = ? ORDER BY CodGene"),
                                   {speciesName})) {
        const QString code = row.at(0).toString().trimmed();
        if (code.isEmpty() || seen.contains(code))
            continue;
        seen.insert(code);
        GeneInfo g{code, row.at(1).toString().trimmed(), Inheritance::Recessive};
        if (row.at(4).toBool())
            g.inheritance = Inheritance::Dominant;
        else if (row.at(3).toBool())
            g.inheritance = Inheritance::SemiDominant;
        s.genes.push_back(g);
    }
    seen.clear();
    for (const auto& row : c->rows(QStringLiteral("SELECT CodGene, Gene FROM GEN_LIGSEXO WHERE [Espécie] = ? "
                                                  "ORDER BY CodGene"),
                                   {speciesName})) {
        const QString code = row.at(0).toString().trimmed();
        if (code.isEmpty() || seen.contains(code))
            continue;
        seen.insert(code);
        s.genes.push_back({code, row.at(1).toString().trimmed(), Inheritance::SexLinked});
    }
    if (!hasTable(c, QStringLiteral("GEN_LIGACAO")))
        return s;
    for (const auto& row : c->rows(QStringLiteral("SELECT CodGene1, CodGene2, [Recombinação] FROM GEN_LIGACAO "
                                                  "WHERE [Espécie] = ? ORDER BY rowid"),
                                   {speciesName})) {
        const int a = s.find(row.at(0).toString().trimmed(), true);
        const int b = s.find(row.at(1).toString().trimmed(), true);
        bool number = false;
        const double stored = row.at(2).toString().toDouble(&number);
        // A pair without a usable figure counts as unlinked, like a pair without a row.
        if (a < 0 || b < 0 || a == b || !number)
            continue;
        const double percent = std::clamp(stored, 0.0, 50.0);
        // The first figure given for a pair is the one used.
        if (std::none_of(s.links.begin(), s.links.end(), [&](const GeneLink& l) {
                   return (l.first == a && l.second == b) || (l.first == b && l.second == a);
               }))
            s.links.push_back({a, b, CrossFraction::fromPercent(percent)});
    }
    return s;
}

QString linkRowsQuery()
{
    return QStringLiteral("SELECT * FROM GEN_LIGACAO WHERE [Espécie] = ? ORDER BY CodGene1, CodGene2");
}

QString linkProblem(const db::ConnectionPtr& c, const QString& speciesName, const QString& gene1, const QString& gene2,
                    const QVariant& percent)
{
    const QString a = gene1.trimmed();
    const QString b = gene2.trimmed();
    if (a.isEmpty() || b.isEmpty() || a == b)
        return QCoreApplication::translate("MutationTables", "CodGene1 e CodGene2 devem ser dois genes diferentes.");
    for (const QString& code : {a, b}) {
        if (c->scalar(QStringLiteral("SELECT count(*) FROM GEN_LIGSEXO WHERE [Espécie] = ? AND CodGene = ?"),
                      {speciesName, code})
                .toInt()
            == 0)
            return QCoreApplication::translate("MutationTables", "O gene %1 não é um gene ligado ao sexo da espécie %2.").arg(code, speciesName);
    }
    bool number = false;
    const double value = percent.toString().trimmed().toDouble(&number);
    if (!number || value < 0 || value > 50)
        return QCoreApplication::translate("MutationTables", "A recombinação é uma percentagem de 0 a 50 (50: os genes separam-se como se não "
                              "estivessem ligados).");
    return {};
}

QStringList stockBirds(const db::ConnectionPtr& c, const QString& speciesName, BirdSex sex)
{
    QStringList out;
    for (const auto& row : c->rows(QStringLiteral("SELECT Identificação FROM Passaros WHERE Espécie = ? AND Sexo = ? "
                                                  "AND Identificação IS NOT NULL ORDER BY Identificação"),
                                   {speciesName, sex == BirdSex::Male ? QStringLiteral("M") : QStringLiteral("F")}))
        out << row.at(0).toString();
    return out;
}

std::optional<Bird> findBird(const db::ConnectionPtr& c, const QString& identification)
{
    for (bool archive : {false, true}) {
        const auto rows = c->rows(QStringLiteral("SELECT Identificação, Espécie, Sexo FROM %1 WHERE Identificação = ?")
                                      .arg(archive ? QStringLiteral("Arquivo_Passaros") : QStringLiteral("Passaros")),
                                  {identification});
        if (rows.empty())
            continue;
        Bird b{rows.front().at(0).toString(), archive, rows.front().at(1).toString(), std::nullopt};
        const QString sex = rows.front().at(2).toString();
        if (sex == QLatin1String("M"))
            b.sex = BirdSex::Male;
        else if (sex == QLatin1String("F"))
            b.sex = BirdSex::Female;
        return b;
    }
    return std::nullopt;
}

} // namespace GeneticsQueries
