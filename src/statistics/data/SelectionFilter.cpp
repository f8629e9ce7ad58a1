#include "statistics/data/SelectionFilter.h"

namespace SelectionFilter {

namespace {

struct Filter {
    const char* column;
    QString BreedingSelection::*value;
};

const Filter Filters[] = {
    {"Criações.Espécie", &BreedingSelection::species},
    {"Criações.Ano", &BreedingSelection::year},
    {"Criações.Macho", &BreedingSelection::male},
    {"Criações.Fêmea", &BreedingSelection::female},
};

} // namespace

bool isBlank(const QString& value)
{
    return value.trimmed().isEmpty();
}

QString fromWhere(const BreedingSelection& selection)
{
    QString sql = QStringLiteral(
        "FROM Ovo_Estado INNER JOIN (Criações INNER JOIN Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada) "
        "ON Ovo_Estado.CodEstado = Criações_Lin.Estado WHERE ");
    bool first = true;
    for (const Filter& f : Filters) {
        if (!first)
            sql += QStringLiteral(" AND ");
        first = false;
        // A blank box stands for the pattern "%", which matches any value but
        // not a missing one; a chosen value is compared whole, in the same
        // case-blind way as the rest of the program's selections.
        sql += QString::fromUtf8(f.column)
            + (isBlank(selection.*f.value) ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" = ? COLLATE NOCASE"));
    }
    return sql;
}

QVariantList parameters(const BreedingSelection& selection)
{
    QVariantList params;
    for (const Filter& f : Filters) {
        if (!isBlank(selection.*f.value))
            params.append(selection.*f.value);
    }
    return params;
}

} // namespace SelectionFilter
