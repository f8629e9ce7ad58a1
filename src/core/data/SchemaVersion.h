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

// A version written by a later program: this one reads such a database but
// never writes it (it would not keep what that program keeps).
bool isNewer(int version);

// Throws db::Error naming the file and the version when no program writes
// it (below 0): such a file is refused, never taken for an older one.
void checkValid(int version, const QString& path);

// Why a database of a newer version is only read, in words: "a base de dados
// é da versão 7 do esquema, mais recente do que a deste programa (1)".
QString newerText(int version);

// What in the database stands in the way of the steps from its version up to
// `target`: a table, view, index or trigger already named like one a step
// makes, or a column a step adds that the table already has. One line each,
// in words ("já tem uma vista \"GEN_AVES\", o nome que a versão 1 dá a uma
// tabela"); empty when the steps can run.
QStringList conflicts(const db::ConnectionPtr& c, int target);

// Every table, index and trigger a database of that version has: the
// expected schema of version N, as one script. Throws db::Error for a
// version this program does not know (below 0 or above current()).
QString script(int version);

// The steps alone, from the database's version up to `target`, in the
// caller's unit of work (or one of their own), without a backup. For making
// databases of a given version: new files, and older ones for tests.
void applySteps(const db::ConnectionPtr& c, int target);

}
