#pragma once

#include "core/data/Connection.h"

#include <QString>

// The version of a database's schema, kept in the file's header (PRAGMA
// user_version). Version 0 is the schema the program was first delivered
// with (resources/schema/schema.sql); every later version is that schema plus
// its ordered upgrade steps (resources/schema/version-N.sql), each of which
// only adds: new tables, new columns, new indexes and triggers. A new database
// is made by the same steps, so a new file and an upgraded one are alike.
//
// A new step: write resources/schema/version-N.sql and add its row to the
// step table in SchemaVersion.cpp; current() follows.
namespace SchemaVersion {

// The version this program makes and works with.
int current();

// The version written in the database (0 for a file made before versions
// were kept). Reads only; works on a read-only connection.
int of(const db::ConnectionPtr& c);

// Every table, index and trigger a database of that version has: the
// expected schema of version N, as one script. Throws db::Error for a
// version this program does not know (below 0 or above current()).
QString script(int version);

// The steps alone, from the database's version up to `target`, in the
// caller's unit of work (or one of their own), without a backup. For making
// databases of a given version: new files, and older ones for tests.
void applySteps(const db::ConnectionPtr& c, int target);

}
