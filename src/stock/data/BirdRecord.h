#pragma once

#include "core/data/Connection.h"
#include "stock/data/BirdColumns.h"

#include <QString>
#include <QStringList>

// What the record card reads about one bird, besides its own row: the texts of
// its queries and the small look-ups it makes by code.
namespace BirdRecord {

// The table a bird lives in: the stock or the archive.
QString tableName(bool archive);

// The bird's row with its clutch as the breeding register knows it: every
// column of the bird's table, then "Criações.Ninhada", "Macho" and "Fêmea"
// from Criações (null when the clutch is not there). One parameter: the
// identification.
QString recordSql(bool archive);
// Names of the clutch columns the record query adds.
inline const QString ClutchColumn = QStringLiteral("Criações.Ninhada");
inline const QString FatherColumn = QStringLiteral("Macho");
inline const QString MotherColumn = QStringLiteral("Fêmea");

// The name of a sex code; empty for a null code or one the table does not know.
QString sexName(const db::ConnectionPtr& connection, const QVariant& code);

// The breeds of a species, by name.
QStringList breeds(const db::ConnectionPtr& connection, const QString& species);

// The card's five code/name look-ups: which combo (by its objectName) shows
// which column of the bird's row, and the list it chooses from.
struct Lookup {
    const char* control; // the combo's objectName
    QString column;      // the record column holding the code
    const char* sql;     // code in the first column, name in the second
};
const QList<Lookup>& lookups();

// The contact row of a code (every column of Contactos); one parameter.
QString contactSql();

}
