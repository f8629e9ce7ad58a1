#include "stock/data/BirdListQueries.h"

#include "core/data/DbError.h"

#include <QStringList>

namespace BirdListQueries {

namespace {

// Years of 365 days and months of a twelfth of such a year, both rounded
// down; the division is in floating point so that the months survive it.
QString ageText(const QString& table, const QString& end)
{
    const QString days = QStringLiteral("DateDiff('y', %1.Nascimento, %2)").arg(table, end);
    const QString years = QStringLiteral("(%1 / 365.0)").arg(days);
    return QStringLiteral("Concat(Int(%1), ' Anos ', Int((%1 - Int(%1)) * 12), ' Meses')").arg(years);
}

const QStringList& listColumns()
{
    static const QStringList columns{
        QStringLiteral("Espécie"), QStringLiteral("Raça"), QStringLiteral("Identificação"),
        QStringLiteral("Anilha"), QStringLiteral("Estado"), QStringLiteral("Sexo"),
        QStringLiteral("IDADE"), QStringLiteral("Valor Estimado")};
    return columns;
}

// Names, in the order a reader looks for them.
const QStringList& namedColumns()
{
    static const QStringList columns{QStringLiteral("Espécie"), QStringLiteral("Raça"), QStringLiteral("Anilha")};
    return columns;
}

} // namespace

const BirdTable& Stock()
{
    static const BirdTable t{QStringLiteral("Passaros"), QStringLiteral("Arquivo_Passaros"), QStringLiteral("Now()")};
    return t;
}

const BirdTable& Archive()
{
    static const BirdTable t{QStringLiteral("Arquivo_Passaros"), QStringLiteral("Passaros"),
                             QStringLiteral("Arquivo_Passaros.Morte")};
    return t;
}

QString InitialOrder()
{
    return QStringLiteral("ORDER BY Identificação ");
}

// A left join: a bird whose state is empty, or names no state row, is still
// listed (with an empty state) instead of vanishing from the list. Likewise a
// bird without a species or breed is matched as an empty text, which "%"
// matches and no chosen name does.
QString ListQuery(const BirdTable& t, const QString& orderClause)
{
    return QStringLiteral("SELECT %1.[Espécie], %1.[Raça], %1.[Identificação], %1.Anilha, %1.Estado AS Estado, "
                          "%1.Sexo, %2 AS IDADE, %1.[Valor Estimado] "
                          "FROM %1 LEFT JOIN Passaros_Estado ON %1.Estado = Passaros_Estado.CodEstado "
                          "WHERE Coalesce(%1.[Espécie], '') LIKE ? AND Coalesce(%1.[Raça], '') LIKE ? ")
               .arg(t.table, ageText(t.table, t.ageEnd))
        + orderClause;
}

QString FilterParameter(const QString& comboText)
{
    return comboText.trimmed().isEmpty() ? QStringLiteral("%") : comboText;
}

QVariantList FilterParameters(const QString& species, const QString& breed)
{
    return {FilterParameter(species), FilterParameter(breed)};
}

QString OrderClauseFor(const BirdTable& t, const QString& column)
{
    QString expression;
    if (column.compare(QStringLiteral("Estado"), Qt::CaseInsensitive) == 0) {
        expression = QStringLiteral("Passaros_Estado.Estado COLLATE PT");
    } else if (column.compare(QStringLiteral("Valor Estimado"), Qt::CaseInsensitive) == 0) {
        expression = QStringLiteral("[Valor Estimado]");
    } else if (column.compare(QStringLiteral("IDADE"), Qt::CaseInsensitive) == 0) {
        // Youngest first. The archive shows the age reached, so it sorts by
        // that age, not by the birth date; unknown ages come last in both.
        if (t.ageEnd == Stock().ageEnd) {
            expression = QStringLiteral("%1.Nascimento DESC").arg(t.table);
        } else {
            const QString days = QStringLiteral("DateDiff('y', %1.Nascimento, %2)").arg(t.table, t.ageEnd);
            expression = QStringLiteral("%1 IS NULL, %1").arg(days);
        }
    } else if (namedColumns().contains(column, Qt::CaseInsensitive)) {
        expression = QStringLiteral("%1.[%2] COLLATE PT").arg(t.table, column);
    } else if (listColumns().contains(column, Qt::CaseInsensitive)) {
        expression = QStringLiteral("%1.[%2]").arg(t.table, column);
    } else {
        return {};
    }
    return QStringLiteral(" ORDER BY ") + expression;
}

int IdentificationExists(const db::ConnectionPtr& connection, const QString& identification)
{
    return connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros WHERE Identificação = ?"), {identification})
        .toInt();
}

void RenameBreedingRecords(const db::ConnectionPtr& connection, const QString& parentColumn,
                           const QVariant& oldIdentification, const QVariant& newIdentification)
{
    if (parentColumn != QStringLiteral("Macho") && parentColumn != QStringLiteral("Fêmea"))
        throw db::Error(QStringLiteral("Coluna de progenitor desconhecida: %1").arg(parentColumn));
    // The register names the bird in any letter case (the rule of identity).
    connection->execute(QStringLiteral("UPDATE Criações SET [%1] = ? WHERE [%1] = ? COLLATE NOCASE").arg(parentColumn),
                        {newIdentification, oldIdentification});
    connection->execute(QStringLiteral("UPDATE Criações_Lin SET Identificação = ? WHERE Identificação = ? COLLATE NOCASE"),
                        {newIdentification, oldIdentification});
}


} // namespace BirdListQueries
