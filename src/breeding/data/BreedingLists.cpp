#include "breeding/data/BreedingLists.h"

QString BreedingListQuery::initial() const
{
    return body + QStringLiteral(" ORDER BY Criações_Lin.Ninhada, Criações_Lin.Ovo");
}

QString BreedingListQuery::orderedBy(const QString& column) const
{
    for (const auto& [name, expression] : sortExpressions) {
        if (name == column)
            return body + QStringLiteral("  ORDER BY ") + expression;
    }
    return body + QStringLiteral("  ORDER BY ") + column;
}

namespace BreedingLists {

BreedingListQuery eggsLaid()
{
    return {
        QStringLiteral("SELECT  Criações.Fêmea, Criações.Macho, Criações_Lin.Ninhada, Criações_Lin.Ovo, "
                       "Criações_Lin.[Data de Postura],Criações_Lin.[Nascimento Previsto] FROM Criações INNER JOIN "
                       "Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada WHERE (((Criações_Lin.Estado) Is "
                       "Null)) "),
        {},
        {
            {QStringLiteral("Fêmea"), QStringLiteral("Criações.Fêmea")},
            {QStringLiteral("Macho"), QStringLiteral("Criações.Macho")},
            {QStringLiteral("Ninhada"), QStringLiteral("Criações_Lin.Ninhada")},
            {QStringLiteral("Ovo"), QStringLiteral("Criações_Lin.Ovo")},
            {QStringLiteral("Data de Postura"), QStringLiteral("Criações_Lin.[Data de Postura]")},
            {QStringLiteral("Nascimento Previsto"), QStringLiteral("Criações_Lin.[Nascimento Previsto]")},
        },
    };
}

BreedingListQuery chicks(int year)
{
    return {
        // Concat joins like Access's &: a chick without a hatching date still shows " DIAS"; yes/no
        // columns hold 1 for yes.
        QStringLiteral("SELECT Criações.Fêmea, Criações.Macho, Criações_Lin.Ninhada, Criações_Lin.Ovo, "
                       "Criações_Lin.Anilha, Criações_Lin.[Nascimento Previsto], Criações_Lin.[Data de Eclosão], "
                       "Concat(DATEDIFF('y',Criações_Lin.[Data de Eclosão],Now()), ' DIAS') AS IDADE "
                       "FROM Ovo_Estado INNER JOIN Criações_Lin ON Ovo_Estado.CodEstado = Criações_Lin.Estado "
                       "INNER JOIN Criações ON Criações_Lin.Ninhada = Criações.Ninhada "
                       "WHERE Ovo_Estado.Presente = 1 AND Criações.Ano = ? "),
        {QString::number(year)},
        {
            {QStringLiteral("Fêmea"), QStringLiteral("Criações.Fêmea")},
            {QStringLiteral("Macho"), QStringLiteral("Criações.Macho")},
            {QStringLiteral("Ninhada"), QStringLiteral("Criações_Lin.Ninhada")},
            {QStringLiteral("Ovo"), QStringLiteral("Criações_Lin.Ovo")},
            {QStringLiteral("Nascimento Previsto"), QStringLiteral("Criações_Lin.[Nascimento Previsto]")},
            {QStringLiteral("Data de Eclosão"), QStringLiteral("Criações_Lin.[Data de Eclosão]")},
            // The age sorts by its number of days: as text "10 DIAS" would come before "9 DIAS".
            {QStringLiteral("IDADE"), QStringLiteral("DATEDIFF('y',Criações_Lin.[Data de Eclosão],Now())")},
        },
    };
}

} // namespace BreedingLists
