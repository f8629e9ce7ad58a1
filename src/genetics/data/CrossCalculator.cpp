#include "genetics/data/CrossCalculator.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace CrossCalculator {

namespace {

using Mask = quint32;

// At most this many sex-linked genes in play, of which at most so many split
// in the father: each split one doubles his kinds of sperm.
constexpr size_t kMaxLinked = 30;
constexpr size_t kMaxFatherSplit = 20;
// At most this many classes of young in all: every gene both parents pass in
// two or three ways multiplies them (ten split in both give 118 098), and each
// class is a row the calculator shows.
constexpr quint64 kMaxClasses = 100000;

const CrossFraction kHalf(1, 2);
const CrossFraction kOne(1);

bool bit(Mask m, size_t k)
{
    return (m >> k) & 1u;
}

// Two stretches of chromosome crossed independently: parted when exactly one of them crosses over.
CrossFraction chain(const CrossFraction& a, const CrossFraction& b)
{
    return a + b - CrossFraction(2) * a * b;
}

// The father's split sex-linked genes (positions into `linked`) in their order
// along the chromosome, and the recombination between each and the next.
void arrange(const SpeciesGenetics& species, const std::vector<int>& linked, const std::vector<size_t>& split,
             std::vector<size_t>& order, std::vector<CrossFraction>& between)
{
    const size_t m = split.size();
    order = split;
    between.clear();
    if (m <= 1)
        return;
    std::vector<std::vector<std::optional<CrossFraction>>> r(m, std::vector<std::optional<CrossFraction>>(m));
    std::vector<std::vector<bool>> known(m, std::vector<bool>(m, false));
    for (size_t a = 0; a < m; ++a) {
        r[a][a] = CrossFraction();
        known[a][a] = true;
        for (size_t b = 0; b < m; ++b) {
            if (a == b)
                continue;
            const int ga = linked[split[a]];
            const int gb = linked[split[b]];
            for (const GeneLink& link : species.links) {
                if ((link.first == ga && link.second == gb) || (link.first == gb && link.second == ga)) {
                    r[a][b] = link.recombination;
                    known[a][b] = true;
                }
            }
        }
    }
    // A pair without a figure of its own: as far apart as the nearest chain of known pairs makes it.
    for (size_t via = 0; via < m; ++via) {
        for (size_t a = 0; a < m; ++a) {
            for (size_t b = 0; b < m; ++b) {
                if (known[a][b] || !r[a][via] || !r[via][b])
                    continue;
                const CrossFraction through = chain(*r[a][via], *r[via][b]);
                if (!r[a][b] || through < *r[a][b])
                    r[a][b] = through;
            }
        }
    }
    for (size_t a = 0; a < m; ++a) {
        for (size_t b = 0; b < m; ++b) {
            if (!r[a][b] || *r[a][b] > kHalf)
                r[a][b] = kHalf;
        }
    }
    // The two farthest apart are the ends; the others lie by their distance from the first end.
    size_t endA = 0;
    size_t endB = 1;
    for (size_t a = 0; a < m; ++a) {
        for (size_t b = a + 1; b < m; ++b) {
            if (*r[endA][endB] < *r[a][b]) {
                endA = a;
                endB = b;
            }
        }
    }
    std::vector<size_t> idx(m);
    for (size_t i = 0; i < m; ++i)
        idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        if (a == endA || b == endA)
            return a == endA && b != endA;
        return *r[endA][a] < *r[endA][b];
    });
    for (size_t i = 0; i < m; ++i)
        order[i] = split[idx[i]];
    for (size_t i = 0; i + 1 < m; ++i)
        between.push_back(*r[idx[i]][idx[i + 1]]);
}

struct LinkedClass {
    BirdSex sex;
    CrossFraction probability;
    Mask paternal = 0; // the Z from the father
    Mask maternal = 0; // sons: the Z from the mother
};

std::vector<OffspringClass> compute(const SpeciesGenetics& species, const Genotype& male, const Genotype& female)
{
    const size_t n = species.genes.size();
    std::vector<int> linked;
    for (size_t i = 0; i < n; ++i) {
        if (species.genes[i].sexLinked() && (male.states[i] != GeneState::N || female.states[i] != GeneState::N))
            linked.push_back(int(i));
    }
    if (linked.size() > kMaxLinked)
        throw GenotypeError(QCoreApplication::translate("CrossCalculator", "Há genes ligados ao sexo demais em jogo (%1; no máximo %2).")
                                .arg(linked.size())
                                .arg(kMaxLinked));

    // The father's two Z chromosomes and the mother's one.
    Mask z1 = 0;
    Mask z2 = 0;
    Mask zf = 0;
    for (size_t k = 0; k < linked.size(); ++k) {
        const size_t i = size_t(linked[k]);
        const Mask b = Mask(1) << k;
        if (male.states[i] == GeneState::V) {
            z1 |= b;
            z2 |= b;
        } else if (male.states[i] == GeneState::P) {
            (male.chromosome[i] == 2 ? z2 : z1) |= b;
        }
        if (female.states[i] == GeneState::V)
            zf |= b;
    }
    std::vector<size_t> split;
    for (size_t k = 0; k < linked.size(); ++k) {
        if (bit(z1 ^ z2, k))
            split.push_back(k);
    }
    if (split.size() > kMaxFatherSplit)
        throw GenotypeError(QCoreApplication::translate("CrossCalculator", "O macho é portador de genes ligados ao sexo demais (%1; no máximo %2).")
                                .arg(split.size())
                                .arg(kMaxFatherSplit));

    // The father's sperm: which Z each stretch comes from, switching at each crossing-over.
    std::map<Mask, CrossFraction> sperm;
    if (split.empty()) {
        sperm[z1] = kOne;
    } else {
        std::vector<size_t> order;
        std::vector<CrossFraction> between;
        arrange(species, linked, split, order, between);
        const Mask both = z1 & z2;
        const quint64 patterns = quint64(1) << (order.size() - 1);
        for (int start = 0; start < 2; ++start) {
            for (quint64 pattern = 0; pattern < patterns; ++pattern) {
                CrossFraction p = kHalf;
                int from = start;
                Mask gamete = both;
                for (size_t j = 0; j < order.size(); ++j) {
                    if (j > 0) {
                        const bool crossed = (pattern >> (j - 1)) & 1u;
                        p *= crossed ? between[j - 1] : kOne - between[j - 1];
                        if (crossed)
                            from ^= 1;
                    }
                    if (bit(from == 0 ? z1 : z2, order[j]))
                        gamete |= Mask(1) << order[j];
                }
                if (!p.isZero())
                    sperm[gamete] += p;
            }
        }
    }

    // Each autosomal gene on its own: each parent passes one of its two
    // copies, so each outcome is a whole number of quarters.
    struct Factor {
        size_t gene;
        std::vector<std::pair<GeneState, int>> outcomes; // state, quarters; none of them 0
    };
    std::vector<Factor> factors;
    for (size_t i = 0; i < n; ++i) {
        const GeneInfo& gene = species.genes[i];
        if (gene.sexLinked() || (male.states[i] == GeneState::N && female.states[i] == GeneState::N))
            continue;
        const int m = copiesOf(male.states[i], gene.inheritance, BirdSex::Male);
        const int f = copiesOf(female.states[i], gene.inheritance, BirdSex::Female);
        const bool recessive = gene.inheritance == Inheritance::Recessive;
        const std::pair<GeneState, int> outcomes[] = {
            {GeneState::N, (2 - m) * (2 - f)},
            {recessive ? GeneState::P : GeneState::SF, m * (2 - f) + (2 - m) * f},
            {recessive ? GeneState::V : GeneState::DF, m * f},
        };
        Factor factor{i, {}};
        for (const auto& o : outcomes) {
            if (o.second > 0)
                factor.outcomes.push_back(o);
        }
        factors.push_back(std::move(factor));
    }

    // Refused before anything is built for them: the classes are the product
    // of every gene's outcomes, and the sex-linked ones, with both sexes.
    quint64 total = 2 * quint64(sperm.size());
    for (const Factor& f : factors)
        total = std::min(total * quint64(f.outcomes.size()), kMaxClasses + 1);
    if (total > kMaxClasses) {
        size_t autosomal = 0;
        for (const Factor& f : factors)
            autosomal += f.outcomes.size() > 1 ? 1 : 0;
        throw GenotypeError(QCoreApplication::translate("CrossCalculator",
                                                        "A descendência deste casal tem mais de %1 classes de crias "
                                                        "(%2 genes autossómicos com mais de um resultado e %3 genes "
                                                        "ligados ao sexo em jogo): são demais para calcular. Reduza os "
                                                        "genes em jogo, por exemplo deixando em N os que não interessam "
                                                        "a este casal.")
                                .arg(kMaxClasses)
                                .arg(autosomal)
                                .arg(linked.size()));
    }

    // The sex-linked genes of the young: half the chicks are sons (the mother's Z), half daughters (her W).
    std::vector<LinkedClass> young;
    for (const auto& [gamete, p] : sperm) {
        young.push_back({BirdSex::Male, p * kHalf, gamete, zf});
        young.push_back({BirdSex::Female, p * kHalf, gamete, 0});
    }

    std::vector<OffspringClass> classes;
    for (const LinkedClass& y : young) {
        OffspringClass c;
        c.sex = y.sex;
        c.probability = y.probability;
        c.states.assign(n, GeneState::N);
        c.chromosome.assign(n, 0);
        for (size_t k = 0; k < linked.size(); ++k) {
            const size_t i = size_t(linked[k]);
            if (y.sex == BirdSex::Female) {
                c.states[i] = bit(y.paternal, k) ? GeneState::V : GeneState::N;
                continue;
            }
            const int copies = int(bit(y.paternal, k)) + int(bit(y.maternal, k));
            c.states[i] = copies == 2 ? GeneState::V : copies == 1 ? GeneState::P : GeneState::N;
            if (copies == 1)
                c.chromosome[i] = bit(y.paternal, k) ? 1 : 2;
        }
        classes.push_back(std::move(c));
    }
    // Every class as a whole number of parts of one denominator: the young are
    // products of whole numbers, sorted as such, and each reduced once at the end.
    CrossFraction::Int linkedDenominator = 1;
    for (const OffspringClass& c : classes)
        linkedDenominator = CrossFraction::commonDenominator(linkedDenominator, c.probability.denominator());
    CrossFraction::Int denominator = linkedDenominator;
    for (size_t k = 0; k < factors.size(); ++k)
        denominator = CrossFraction::product(denominator, 4);
    std::vector<OffspringClass> all;
    std::vector<CrossFraction::Int> parts;
    all.reserve(total);
    parts.reserve(total);
    std::vector<size_t> digit(factors.size());
    for (const OffspringClass& base : classes) {
        const CrossFraction::Int baseParts =
            base.probability.numerator() * (linkedDenominator / base.probability.denominator());
        std::fill(digit.begin(), digit.end(), 0);
        for (;;) {
            CrossFraction::Int w = baseParts;
            all.push_back(base);
            for (size_t k = 0; k < factors.size(); ++k) {
                const auto& [state, quarters] = factors[k].outcomes[digit[k]];
                w = CrossFraction::product(w, quarters);
                all.back().states[factors[k].gene] = state;
            }
            parts.push_back(w);
            size_t k = 0;
            while (k < factors.size() && ++digit[k] == factors[k].outcomes.size()) {
                digit[k] = 0;
                ++k;
            }
            if (k == factors.size())
                break;
        }
    }

    // Equally likely classes stay in the order they were made in, which is the same every time.
    struct Key {
        bool female;
        CrossFraction::Int parts;
        size_t index;
    };
    std::vector<Key> order(all.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = {all[i].sex == BirdSex::Female, parts[i], i};
    std::stable_sort(order.begin(), order.end(), [](const Key& a, const Key& b) {
        if (a.female != b.female)
            return b.female;
        return a.parts > b.parts;
    });
    std::vector<OffspringClass> sorted;
    sorted.reserve(all.size());
    for (const Key& k : order) {
        sorted.push_back(std::move(all[k.index]));
        sorted.back().probability = CrossFraction::reduced(k.parts, denominator);
    }
    return sorted;
}

} // namespace

std::vector<OffspringClass> cross(const SpeciesGenetics& species, const Genotype& male, const Genotype& female)
{
    if (male.sex != BirdSex::Male || female.sex != BirdSex::Female)
        throw GenotypeError(QCoreApplication::translate("CrossCalculator", "Um cruzamento precisa de um macho e de uma fêmea."));
    male.check(species);
    female.check(species);
    try {
        return compute(species, male, female);
    } catch (const std::overflow_error&) {
        throw GenotypeError(QCoreApplication::translate("CrossCalculator", "A descendência deste casal tem fracções grandes demais para serem calculadas "
                                           "exactamente: reduza o número de genes ligados ao sexo em jogo."));
    }
}

} // namespace CrossCalculator
