// How long the exact cross of two birds with ten genes each takes: seven
// autosomal genes (recessive, semi-dominant, dominant) and three linked
// sex-linked genes, the father split for all three on both his Z chromosomes.
// Target: 50 ms for the young worked out; also timed with every class put into
// words as the calculator window and the command line show them.
//
//   CrossBench
#include "genetics/data/CrossCalculator.h"
#include "genetics/data/CrossPhenotype.h"
#include "genetics/data/GenotypeText.h"

#include "BenchTable.h"
#include "DemoDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 21;

struct Figures {
    double best;
    double median;
    double cpuMedian; // processor time: what a busy machine's clock hides
};

Figures time(const std::function<void()>& run)
{
    std::vector<double> ms;
    std::vector<double> cpu;
    for (int i = 0; i < kRuns; ++i) {
        const std::clock_t c0 = std::clock();
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back((std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    return {ms.front(), ms[ms.size() / 2], cpu[cpu.size() / 2]};
}

SpeciesGenetics species()
{
    SpeciesGenetics s;
    s.species = QStringLiteral("Periquito-comum");
    s.wildMale = s.wildFemale = QStringLiteral("verde");
    const auto add = [&](const char* code, const char* name, Inheritance i) {
        s.genes.push_back({QString::fromLatin1(code), QString::fromUtf8(name), i});
    };
    add("AC", "Asa cinzenta", Inheritance::Recessive);
    add("AR", "Arlequim recessivo", Inheritance::Recessive);
    add("AZ", "Azul", Inheritance::Recessive);
    add("CZ", "Cinzento", Inheritance::Dominant);
    add("FA", "Fallow", Inheritance::Recessive);
    add("FE", "Fator escuro", Inheritance::SemiDominant);
    add("VI", "Violeta", Inheritance::SemiDominant);
    add("CN", "Canela", Inheritance::SexLinked);
    add("IN", "Ino", Inheritance::SexLinked);
    add("OP", "Opalino", Inheritance::SexLinked);
    s.links = {{7, 8, CrossFraction::fromPercent(3)}, {9, 7, CrossFraction::fromPercent(32.7)}};
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchSupport::arguments(argc, argv,
                            "usage: CrossBench\n"
                            "  the young of two birds with ten genes each, three of them linked sex-linked genes\n",
                            0);
    const SpeciesGenetics s = species();
    const Genotype male = GenotypeText::parse(s, BirdSex::Male, QStringLiteral("AC=P,AR=P,AZ=P,CZ=SF,FA=P,FE=SF,VI=SF,Z=CN+OP/IN"));
    const Genotype female = GenotypeText::parse(s, BirdSex::Female, QStringLiteral("AC=P,AR=P,AZ=P,CZ=SF,FA=P,FE=SF,VI=SF,CN=V,IN=V,OP=V"));

    size_t classes = 0;
    const Figures cross = time([&] { classes = CrossCalculator::cross(s, male, female).size(); });
    const Figures words = time([&] {
        // As the calculator's result list writes them.
        const GenotypeText::Writer genotypes(s);
        const CrossPhenotype::Describer inWords(s);
        for (const OffspringClass& c : CrossCalculator::cross(s, male, female)) {
            const QString genotype = genotypes.format(c.sex, c.states, &c.chromosome);
            const QString phenotype = inWords.describe(c.sex, c.states);
            Q_UNUSED(genotype);
            Q_UNUSED(phenotype);
        }
    });
    std::printf("Cross of two birds with 10 genes each (3 linked sex-linked), %zu classes of young, %d runs\n",
                classes, kRuns);
    std::printf("  worked out:            best %7.2f ms   median %7.2f ms   processor %7.2f ms   (target 50 ms)\n",
                cross.best, cross.median, cross.cpuMedian);
    std::printf("  worked out, in words:  best %7.2f ms   median %7.2f ms   processor %7.2f ms\n", words.best,
                words.median, words.cpuMedian);
    BenchSupport::tableLimit("cross of two 10-gene birds worked out (median)", cross.median, "ms", 20);
    BenchSupport::tableLimit("cross of two 10-gene birds with the phenotype in words (median)", words.median, "ms", 30);
    return 0;
}
