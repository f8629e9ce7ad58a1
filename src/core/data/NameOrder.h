#pragma once

#include <QString>

struct sqlite3;

namespace db {

// The order in which a Portuguese reader looks for a name: letters before
// their accents and their case ("ágata, amarelo, Cria", not the bytes'
// "Cria, amarelo, ágata"), as the system's collation rules for Portuguese
// have it. Lists of names (species, breeds, states, cages, contacts,
// identifications) sort by it in the database: "ORDER BY Nome COLLATE PT".
int compareNames(QStringView a, QStringView b);

// The collation PT on a connection.
void registerNameOrder(sqlite3* db);

} // namespace db
