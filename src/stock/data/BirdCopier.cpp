#include "stock/data/BirdCopier.h"

#include "core/data/Connection.h"
#include "core/data/DbError.h"

#include <QCoreApplication>

#include <sqlite3.h>

BirdCopier::BirdCopier(const db::ConnectionPtr& connection, const BirdListQueries::BirdTable& from)
    : m_insert(connection->prepare(
          QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE Identificação = ?").arg(from.otherTable, from.table)))
    // The genes are filed by table (GEN_AVES.Arquivo); the original row's deletion would take them.
    , m_genes(connection->prepare(QStringLiteral("UPDATE GEN_AVES SET Arquivo = %1 WHERE Identificação = ? AND Arquivo = %2")
                                      .arg(from.otherTable == QLatin1String("Arquivo_Passaros") ? 1 : 0)
                                      .arg(from.table == QLatin1String("Arquivo_Passaros") ? 1 : 0)))
    , m_place(from.otherTable == BirdListQueries::Archive().table ? QCoreApplication::translate("BirdCopier", "no arquivo")
                                                                  : QCoreApplication::translate("BirdCopier", "no plantel"))
{
}

void BirdCopier::copy(const QVariant& identification)
{
    const QString text = identification.toString();
    if (identification.isNull() || text.trimmed().isEmpty())
        throw db::Error(QCoreApplication::translate("BirdCopier", "Uma das aves seleccionadas não tem identificação e não pode ser copiada."));
    m_insert.reset();
    m_insert.bind(1, identification);
    int copied = 0;
    try {
        copied = m_insert.exec();
    } catch (const db::Error& e) {
        if ((e.code() & 0xff) != SQLITE_CONSTRAINT)
            throw;
        // The identification is unique in each table, whatever its case.
        throw db::Error(QCoreApplication::translate("BirdCopier", "A ave \"%1\" não pode ser movida: já existe uma ave com a identificação \"%1\" %2.")
                            .arg(text, m_place),
                        e.code());
    }
    if (copied != 1)
        throw db::Error(QCoreApplication::translate("BirdCopier", "A ave \"%1\" não foi copiada (%2 registos encontrados).").arg(text).arg(copied));
    m_genes.reset();
    m_genes.bind(1, identification);
    m_genes.exec();
}
