#include "breeding/data/RegisterQueries.h"

#include "core/data/Statement.h"

#include <QStringList>

namespace RegisterQueries {

namespace {

// Appends "column matches the box" to the conditions.
void match(QStringList& where, QVariantList& params, const QString& column, const QString& box)
{
    const QString value = box.trimmed();
    if (value.isEmpty()) {
        where << column + QStringLiteral(" IS NOT NULL");
        return;
    }
    where << column + QStringLiteral(" = ?");
    params << value;
}

QString conditions(const QStringList& where)
{
    return where.join(QStringLiteral(" AND "));
}

} // namespace

RegisterQuery clutchYear(const QString& species, const QString& year)
{
    return {QStringLiteral("SELECT DISTINCT Ano FROM Criações WHERE Espécie = ? AND Ano = ?"), {species, year}};
}

RegisterQuery clutchYears(const QString& species)
{
    return {QStringLiteral("SELECT DISTINCT Ano FROM Criações WHERE Espécie = ? AND Ano IS NOT NULL "
                           "AND Trim(Ano) <> '' ORDER BY Ano"),
            {species}};
}

RegisterQuery allYears()
{
    return {QStringLiteral("SELECT DISTINCT Ano FROM Criações ORDER BY Ano"), {}};
}

RegisterQuery couple(const QString& sex, const BreedingSelection& s, const QString& currentYear)
{
    const QString year = s.year.trimmed();
    if (year == currentYear) {
        return {QStringLiteral("SELECT Identificação FROM Passaros WHERE Sexo = ? AND Espécie = ? ORDER BY Identificação COLLATE PT"),
                {sex, s.species.trimmed()}};
    }
    const QString column = sex == QLatin1String("M") ? QStringLiteral("Macho") : QStringLiteral("[Fêmea]");
    bool isNumber = false;
    const int y = year.toInt(&isNumber);
    // No clutch date has a blank year (or one that is not a number): nothing to read.
    if (!isNumber)
        return {QStringLiteral("SELECT NULL AS Identificação WHERE 0"), {}};
    return {QStringLiteral("SELECT %1 AS Identificação FROM Criações WHERE DatePart('yyyy', Data) = ? "
                           "AND Espécie = ? AND %1 IS NOT NULL GROUP BY %1")
                .arg(column),
            {y, s.species.trimmed()}};
}

RegisterQuery clutches(const BreedingSelection& s)
{
    QStringList where;
    QVariantList params;
    match(where, params, QStringLiteral("Espécie"), s.species);
    match(where, params, QStringLiteral("Macho"), s.male);
    match(where, params, QStringLiteral("[Fêmea]"), s.female);
    match(where, params, QStringLiteral("Ano"), s.year);
    return {QStringLiteral("SELECT Ninhada FROM Criações WHERE %1 ORDER BY Ninhada").arg(conditions(where)), params};
}

RegisterQuery headers(const BreedingSelection& s)
{
    QStringList where;
    QVariantList params;
    match(where, params, QStringLiteral("Espécie"), s.species);
    match(where, params, QStringLiteral("Macho"), s.male);
    match(where, params, QStringLiteral("[Fêmea]"), s.female);
    match(where, params, QStringLiteral("Ninhada"), s.clutch);
    return {QStringLiteral("SELECT * FROM Criações WHERE %1").arg(conditions(where)), params};
}

RegisterQuery eggLines(const BreedingSelection& s)
{
    QStringList where;
    QVariantList params;
    match(where, params, QStringLiteral("Criações.Espécie"), s.species);
    match(where, params, QStringLiteral("Criações.Ano"), s.year);
    match(where, params, QStringLiteral("Criações.Macho"), s.male);
    match(where, params, QStringLiteral("Criações.[Fêmea]"), s.female);
    match(where, params, QStringLiteral("Criações_Lin.Ninhada"), s.clutch);
    return {QStringLiteral("SELECT Criações_Lin.Ninhada, Criações_Lin.Ovo, Criações_Lin.[Data de Postura], "
                           "Criações_Lin.[Nascimento Previsto], Criações_Lin.Estado, Criações_Lin.[Data de Eclosão], "
                           "Criações_Lin.[Data de Separação], Criações_Lin.Identificação, Criações_Lin.Anilha, "
                           "Criações_Lin.Sexo, Criações_Lin.Observações, Criações_Lin.Loc "
                           "FROM Criações_Lin INNER JOIN Criações ON Criações_Lin.Ninhada = Criações.Ninhada "
                           "WHERE %1 ORDER BY Criações_Lin.Ninhada, Criações_Lin.Ovo")
                .arg(conditions(where)),
            params};
}

QStringList firstColumn(const db::ConnectionPtr& connection, const RegisterQuery& query)
{
    QStringList out;
    db::Statement st = connection->prepare(query.sql);
    st.bindAll(query.params);
    while (st.next())
        out << st.value(0).toString();
    return out;
}

QStringList clutchPlace(const db::ConnectionPtr& connection, const QString& clutch)
{
    const auto rows = connection->rows(QStringLiteral("SELECT Espécie, Ano FROM Criações WHERE Ninhada = ?"), {clutch});
    if (rows.empty())
        return {};
    return {rows.front().at(0).toString(), rows.front().at(1).toString()};
}

} // namespace RegisterQueries
