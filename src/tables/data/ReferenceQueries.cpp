#include "tables/data/ReferenceQueries.h"

namespace ReferenceQueries {

const QString& species()
{
    static const QString sql = QStringLiteral("SELECT * FROM Especies");
    return sql;
}

const QString& cages()
{
    static const QString sql = QStringLiteral("SELECT * FROM Gaiolas ORDER BY CodGaiola COLLATE PT");
    return sql;
}

const QString& birdStates()
{
    static const QString sql = QStringLiteral("SELECT * FROM Passaros_Estado");
    return sql;
}

const QString& eggStates()
{
    static const QString sql = QStringLiteral("SELECT * FROM Ovo_Estado ORDER BY CodEstado");
    return sql;
}

const QString& breedsOfSpecies()
{
    static const QString sql = QStringLiteral("SELECT * FROM Raca WHERE [Espécie] = ? ORDER BY [Raça] COLLATE PT");
    return sql;
}

QString genesOfSpecies(const QString& table)
{
    return QStringLiteral("SELECT * FROM %1 WHERE [Espécie] = ? ORDER BY CodGene").arg(table);
}

void addCriaBreed(const db::ConnectionPtr& connection, const QVariant& species)
{
    connection->execute(QStringLiteral("INSERT INTO Raca ([Espécie], [Raça]) VALUES (?, 'Cria')"), {species});
}

} // namespace ReferenceQueries
