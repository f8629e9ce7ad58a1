#include "core/data/ReferenceLists.h"

namespace ReferenceLists {

const QString& species()
{
    static const QString sql = QStringLiteral("SELECT Nome FROM Especies ORDER BY Nome COLLATE PT");
    return sql;
}

const QString& speciesAsEntered()
{
    static const QString sql = QStringLiteral("SELECT Nome FROM Especies ORDER BY rowid");
    return sql;
}

const QString& breedsOfSpecies()
{
    static const QString sql = QStringLiteral("SELECT [Raça] FROM Raca WHERE [Espécie] = ? ORDER BY [Raça] COLLATE PT");
    return sql;
}

const QString& sexes()
{
    static const QString sql = QStringLiteral("SELECT CodSexo , Sexo FROM Sexo ORDER BY Sexo COLLATE PT");
    return sql;
}

const QString& birdStates()
{
    static const QString sql = QStringLiteral("SELECT CodEstado , Estado FROM Passaros_Estado ORDER BY Estado COLLATE PT");
    return sql;
}

const QString& eggStates()
{
    static const QString sql = QStringLiteral("SELECT CodEstado , Estado FROM Ovo_Estado ORDER BY Estado COLLATE PT");
    return sql;
}

const QString& cages()
{
    static const QString sql = QStringLiteral("SELECT CodGaiola,Identificação FROM Gaiolas ORDER BY Identificação COLLATE PT");
    return sql;
}

const QString& clutchStatuses()
{
    static const QString sql = QStringLiteral("SELECT CodStatusCri,Status FROM Criações_Status ORDER BY Status COLLATE PT");
    return sql;
}

} // namespace ReferenceLists
