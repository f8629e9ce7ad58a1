#include "stock/data/Pedigree.h"

#include "core/data/UnitOfWork.h"
#include "stock/data/ParentLookup.h"

Pedigree Pedigree::Walk(ParentLookup& lookup, const QString& identificacao, const QString& anilha)
{
    Pedigree p;
    p.m_birds[0] = CAve(identificacao, anilha);
    // The ancestry and the fourteen birds shown from the same records.
    const ParentLookup::Reading reading(lookup);
    // What the register says now, read once for the fourteen lookups.
    lookup.Prepare(identificacao);
    for (int i = 0; 2 * i + 2 < Birds; ++i) {
        const QString& ave = p.m_birds[i].Ave();
        p.m_birds[2 * i + 1] = lookup.FindFather(ave);
        p.m_birds[2 * i + 2] = lookup.FindMother(ave);
    }
    return p;
}

QVariantList Pedigree::values() const
{
    QVariantList out;
    out.reserve(2 * Birds);
    // A missing bird is written as empty texts, never as Null.
    const auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    for (const CAve& b : m_birds)
        out << text(b.Ave()) << text(b.Anilha());
    return out;
}

const QStringList& Pedigree::Columns()
{
    static const QStringList columns = [] {
        QStringList out;
        for (const char* bird : {"Ave", "Pai", "Mae", "AvuP", "AvoP", "AvuM", "AvoM", "BisAvuPP", "BisAvoPP",
                                 "BisAvuPM", "BisAvoPM", "BisAvuMP", "BisAvoMP", "BisAvuMM", "BisAvoMM"}) {
            const QString name = QString::fromLatin1(bird);
            out << name << name + QStringLiteral("_Anilha");
        }
        return out;
    }();
    return columns;
}

void Pedigree::Store(const db::ConnectionPtr& connection) const
{
    static const QString insert = QStringLiteral("INSERT INTO ArvoreGeneologica (%1) VALUES (%2)")
                                      .arg(Columns().join(QStringLiteral(", ")),
                                           QStringLiteral("?, ").repeated(2 * Birds - 1) + QStringLiteral("?"));
    db::UnitOfWork work(connection);
    connection->execute(QStringLiteral("DELETE FROM ArvoreGeneologica"));
    connection->execute(insert, values());
    work.commit();
}
