#include "statistics/data/BreedingSelection.h"

namespace {

struct Filter {
    const char* column;
    QString BreedingSelection::*value;
};

const Filter Filters[] = {
    {"Criações.Espécie", &BreedingSelection::Especies},
    {"Criações.Ano", &BreedingSelection::Ano},
    {"Criações.Macho", &BreedingSelection::Macho},
    {"Criações.Fêmea", &BreedingSelection::Femea},
};

} // namespace

bool BreedingSelection::isBlank(const QString& value)
{
    return value.trimmed().isEmpty();
}

QString BreedingSelection::fromWhere() const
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
            + (isBlank(this->*f.value) ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" = ? COLLATE NOCASE"));
    }
    return sql;
}

QVariantList BreedingSelection::parameters() const
{
    QVariantList params;
    for (const Filter& f : Filters) {
        if (!isBlank(this->*f.value))
            params.append(this->*f.value);
    }
    return params;
}
