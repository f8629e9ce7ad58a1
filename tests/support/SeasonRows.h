#pragma once

// The register's rows that the seasons' tests count: a clutch and its egg
// lines, written straight into the database the test has open.
#include "core/data/DbConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace SeasonRows {

// A null male: a clutch without one.
inline void addClutch(const QString& clutch, const QString& year, const QVariant& male, const QString& female,
                      const QString& species = QStringLiteral("Canário"))
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, ?, ?, ?, ?)"),
        {clutch, species, year, male, female});
}

// One egg line per state code, numbered from 1; "" for a line without a state.
inline void addEggs(const QString& clutch, const QStringList& states)
{
    for (int i = 0; i < states.size(); ++i)
        DbConnection::get()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Estado) VALUES (?, ?, ?)"),
                                     {clutch, i + 1, states[i].isEmpty() ? QVariant() : QVariant(states[i])});
}

} // namespace SeasonRows
