#include "core/data/ReferenceLists.h"

namespace ReferenceLists {

const QString& species()
{
    static const QString sql = QStringLiteral("SELECT Nome FROM Especies ORDER BY Nome");
    return sql;
}

const QString& speciesAsEntered()
{
    static const QString sql = QStringLiteral("SELECT Nome FROM Especies ORDER BY rowid");
    return sql;
}

const QString& breedsOfSpecies()
{
    static const QString sql = QStringLiteral("SELECT [Raça] FROM Raca WHERE [Espécie] = ? ORDER BY [Raça]");
    return sql;
}

const QString& sexes()
{
    static const QString sql = QStringLiteral("SELECT CodSexo , Sexo FROM Sexo ORDER BY Sexo");
    return sql;
}

const QString& birdStates()
{
    static const QString sql = QStringLiteral("SELECT CodEstado , Estado FROM Passaros_Estado ORDER BY Estado");
    return sql;
}

const QString& eggStates()
{
    static const QString sql = QStringLiteral("SELECT CodEstado , Estado FROM Ovo_Estado ORDER BY Estado");
    return sql;
}

const QString& cages()
{
    static const QString sql = QStringLiteral("SELECT CodGaiola,Identificação FROM Gaiolas ORDER BY Identificação");
    return sql;
}

const QString& clutchStatuses()
{
    static const QString sql = QStringLiteral("SELECT CodStatusCri,Status FROM Criações_Status ORDER BY Status");
    return sql;
}

} // namespace ReferenceLists
