#include "admin/GeneticsCommands.h"

#include "admin/AdminIo.h"
#include "core/data/Connection.h"
#include "core/data/SettingsStore.h"
#include "genetics/data/CrossCalculator.h"
#include "genetics/data/GenotypeText.h"
#include "genetics/data/GeneticsQueries.h"

#include <algorithm>

using AdminIo::err;
using AdminIo::out;

namespace GeneticsCommands {

namespace {

constexpr int kDigits = 6;

struct Line {
    BirdSex sex;
    CrossFraction probability;
    QString genes;
    CrossFraction::Int units = 0; // millionths, as printed
};

// Each probability to six decimals, so that the lines of a sex add up to
// exactly 0.500000: every line is rounded down, and the millionths still
// missing go to the lines that lost the most (the first of equals first).
void roundWithinSex(std::vector<Line>& lines, BirdSex sex)
{
    std::vector<std::pair<CrossFraction, size_t>> lost;
    CrossFraction::Int sum = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].sex != sex)
            continue;
        CrossFraction rest;
        lines[i].units = lines[i].probability.scaledDown(kDigits, &rest);
        sum += lines[i].units;
        lost.push_back({rest, i});
    }
    std::stable_sort(lost.begin(), lost.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    const CrossFraction::Int half = CrossFraction(1, 2).scaledDown(kDigits);
    for (size_t k = 0; sum < half && k < lost.size(); ++k, ++sum)
        ++lines[lost[k].second].units;
}

bool takeGenes(QStringList& args, const QString& flag, QString& value)
{
    value = QString();
    if (!AdminIo::takeValue(args, flag, value) || value.isNull() || value.startsWith(QLatin1String("--")))
        return false;
    return true;
}

} // namespace

int cross(const QStringList& arguments)
{
    QStringList args = arguments;
    QString maleText;
    QString femaleText;
    if (!takeGenes(args, QStringLiteral("--male"), maleText) || !takeGenes(args, QStringLiteral("--female"), femaleText)
        || args.size() != 2 || args.at(0).startsWith(QLatin1String("--")) || args.at(1).startsWith(QLatin1String("--")))
        return AdminIo::BadUsage;

    // Reads only: a file of an earlier version, or on a CD, answers as it is.
    auto c = db::Connection::open({args.at(0), SettingsStore::DatabasePassword(), true});
    try {
        const QString speciesName = GeneticsQueries::resolveSpecies(c, args.at(1));
        const SpeciesGenetics species = GeneticsQueries::read(c, speciesName);
        Genotype male;
        Genotype female;
        try {
            male = GenotypeText::parse(species, BirdSex::Male, maleText);
        } catch (const GenotypeError& e) {
            throw GenotypeError(QStringLiteral("--male: ") + e.text());
        }
        try {
            female = GenotypeText::parse(species, BirdSex::Female, femaleText);
        } catch (const GenotypeError& e) {
            throw GenotypeError(QStringLiteral("--female: ") + e.text());
        }
        std::vector<Line> lines;
        for (const OffspringClass& young : CrossCalculator::cross(species, male, female))
            lines.push_back({young.sex, young.probability, GenotypeText::format(species, young.sex, young.states)});
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
            if (a.sex != b.sex)
                return a.sex == BirdSex::Male;
            if (!(a.probability == b.probability))
                return b.probability < a.probability;
            return a.genes < b.genes;
        });
        roundWithinSex(lines, BirdSex::Male);
        roundWithinSex(lines, BirdSex::Female);
        for (const Line& line : lines)
            out() << (line.sex == BirdSex::Male ? "M" : "F") << '\t' << CrossFraction::decimal(line.units, kDigits)
                  << '\t' << line.genes << '\n';
        return 0;
    } catch (const GenotypeError& e) {
        err() << "Erro: " << e.text() << "\n";
        return 2;
    }
}

} // namespace GeneticsCommands
