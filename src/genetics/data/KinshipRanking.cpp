#include "genetics/data/KinshipRanking.h"

#include "core/data/NameOrder.h"

#include "core/data/DbError.h"
#include "core/data/Statement.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace KinshipRanking {

QStringList species(const db::ConnectionPtr& connection)
{
    QStringList out;
    db::Statement s = connection->prepare(QStringLiteral("SELECT Nome FROM Especies ORDER BY Nome COLLATE PT"));
    while (s.next())
        out << s.value(0).toString();
    return out;
}

std::vector<StockBird> stockBirds(const db::ConnectionPtr& connection, const QString& species, const QString& sex)
{
    std::vector<StockBird> out;
    db::Statement s = connection->prepare(QStringLiteral(
        "SELECT Identificação, Raça FROM Passaros WHERE Sexo = ? AND Espécie = ? ORDER BY Identificação COLLATE PT"));
    s.bindAll({sex, species.trimmed()});
    while (s.next())
        out.push_back({s.value(0).toString(), s.value(1).toString()});
    return out;
}

QStringList breedsOf(const std::vector<StockBird>& males, const std::vector<StockBird>& females)
{
    QStringList out;
    QSet<QString> seen;
    for (const auto* list : {&males, &females}) {
        for (const StockBird& b : *list) {
            const QString key = b.breed.trimmed().toCaseFolded();
            if (!key.isEmpty() && !seen.contains(key)) {
                seen.insert(key);
                out << b.breed.trimmed();
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        return db::compareNames(a, b) < 0;
    });
    return out;
}

std::vector<StockBird> ofBreed(const std::vector<StockBird>& birds, const QString& breed)
{
    if (breed.trimmed().isEmpty())
        return birds;
    std::vector<StockBird> out;
    for (const StockBird& b : birds)
        if (b.breed.trimmed().compare(breed.trimmed(), Qt::CaseInsensitive) == 0)
            out.push_back(b);
    return out;
}

std::vector<Couple> rank(const Parentage& parentage, Inbreeding& inbreeding, const std::vector<StockBird>& males,
                         const std::vector<StockBird>& females)
{
    std::vector<int> m, f;
    for (const StockBird& b : males)
        m.push_back(parentage.find(b.identification));
    for (const StockBird& b : females)
        f.push_back(parentage.find(b.identification));
    const std::vector<double> k = inbreeding.kinships(m, f);

    std::vector<size_t> order(k.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The lists come ordered by identification, so the index breaks ties by male, then female.
    std::stable_sort(order.begin(), order.end(), [&k](size_t a, size_t b) { return k[a] < k[b]; });
    std::vector<Couple> out;
    out.reserve(order.size());
    for (const size_t i : order)
        out.push_back({males[i / females.size()], females[i % females.size()], k[i]});
    return out;
}

} // namespace KinshipRanking
