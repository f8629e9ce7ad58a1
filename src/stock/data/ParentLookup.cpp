#include "stock/data/ParentLookup.h"

#include "core/data/Steps.h"

namespace {

// The parent's identification is compared with the stock's and the archive's
// column on their side, so that their case-blind identification indexes serve
// the join (a bird's identification is unique regardless of case).
QString parentQuery(const QString& parentColumn)
{
    return QStringLiteral(
               "SELECT Passaros.Identificação, Arquivo_Passaros.Identificação, Passaros.Anilha, "
               "Arquivo_Passaros.Anilha "
               "FROM ((Criações INNER JOIN Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada) "
               "LEFT JOIN Passaros ON Passaros.Identificação = Criações.[%1]) "
               "LEFT JOIN Arquivo_Passaros ON Arquivo_Passaros.Identificação = Criações.[%1] "
               "WHERE Criações_Lin.Identificação = ?")
        .arg(parentColumn);
}

QString firstText(const QVariant& stock, const QVariant& archive)
{
    if (!stock.isNull())
        return stock.toString();
    if (!archive.isNull())
        return archive.toString();
    return {};
}

} // namespace

QString ParentLookup::FatherQuery()
{
    return parentQuery(QStringLiteral("Macho"));
}

QString ParentLookup::MotherQuery()
{
    return parentQuery(QStringLiteral("Fêmea"));
}

ParentLookup::ParentLookup(const db::ConnectionPtr& connection)
    : m_father(connection->prepare(FatherQuery()))
    , m_mother(connection->prepare(MotherQuery()))
{
}

CAve ParentLookup::FindFather(const QString& identificacao)
{
    return find(m_father, identificacao);
}

CAve ParentLookup::FindMother(const QString& identificacao)
{
    return find(m_mother, identificacao);
}

CAve ParentLookup::find(db::Statement& query, const QString& identificacao)
{
    if (identificacao.trimmed().isEmpty())
        return {};
    CAve parent;
    Steps::run([&] {
        query.reset();
        query.bind(1, identificacao);
        if (query.next())
            parent = CAve(firstText(query.value(0), query.value(1)), firstText(query.value(2), query.value(3)));
        query.reset();
    });
    return parent;
}
