#include "stock/data/BirdRecord.h"

namespace BirdRecord {

QString tableName(bool archive)
{
    return archive ? QStringLiteral("Arquivo_Passaros") : QStringLiteral("Passaros");
}

QString recordSql(bool archive)
{
    // The clutch's own columns are named apart, so that the bird's Ninhada and
    // Espécie stay the ones written back.
    return QStringLiteral("SELECT [%1].*, [Criações].[Ninhada] AS [%2], [Criações].[Macho] AS [%3], "
                          "[Criações].[Fêmea] AS [%4] FROM [%1] LEFT JOIN [Criações] "
                          "ON [%1].[Ninhada] = [Criações].[Ninhada] WHERE [%1].[Identificação] = ?")
        .arg(tableName(archive), ClutchColumn, FatherColumn, MotherColumn);
}

QString sexName(const db::ConnectionPtr& connection, const QVariant& code)
{
    if (code.isNull())
        return {};
    return connection->scalar(QStringLiteral("SELECT Sexo FROM Sexo WHERE CodSexo = ?"), {code}).toString();
}

QStringList breeds(const db::ConnectionPtr& connection, const QString& species)
{
    QStringList out;
    for (const QVariantList& row : connection->rows(QStringLiteral("SELECT Raça FROM Raca WHERE Espécie = ? ORDER BY Raça COLLATE PT"),
                                                    {species}))
        out << row.value(0).toString();
    return out;
}

const QList<Lookup>& lookups()
{
    static const QList<Lookup> list{
        {"cmbEstado", BirdColumns::Estado, "SELECT CodEstado,Estado FROM PASSAROS_ESTADO ORDER BY Estado COLLATE PT"},
        {"cmbCriacao", BirdColumns::Criacao, "SELECT CodCriacao,Criação FROM Criacao_Tipo ORDER BY Criação COLLATE PT"},
        {"cmbGaiola", BirdColumns::Gaiola, "SELECT CodGaiola, Identificação FROM Gaiolas ORDER BY Identificação COLLATE PT"},
        {"cmbAquisição", BirdColumns::MetodoAquisicao,
         "SELECT CodAquisição, [Método de Aquisição] FROM Aquisição ORDER BY [Método de Aquisição] COLLATE PT"},
        {"cmbSaida", BirdColumns::TipoSaida, "SELECT CodSaida, [Tipo de Saída] FROM Saida_Tipo ORDER BY [Tipo de Saída] COLLATE PT"},
    };
    return list;
}

QString contactSql()
{
    return QStringLiteral("SELECT * FROM Contactos WHERE [Cod Contacto] = ?");
}

}
