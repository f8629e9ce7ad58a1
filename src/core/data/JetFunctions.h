#pragma once

#include <QString>

struct sqlite3;

namespace db {

// The functions that the application's queries borrow from Access SQL:
// DateDiff, DatePart, Int, Now, Date, Year, Month, Day, Concat (Null as empty
// text, like the & operator), and a LIKE that ignores case also for accented
// letters. The NOCASE collation is the rule of identity (Identity.h).
void registerJetFunctions(sqlite3* db);

} // namespace db
