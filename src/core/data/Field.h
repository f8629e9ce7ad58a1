#pragma once

#include "core/data/Values.h"

#include <QString>

namespace db {

// One column of a record set, as the engine describes it.
struct Field {
    QString name;          // the name the query gives the column (grid heading, column key)
    QString table;         // origin table; empty for computed columns
    QString origin;        // origin column in that table
    DeclaredType type;     // declared type of the origin column: kind and defined size
    bool writable = false; // a column of the base table, written by its key

    ValueKind kind() const { return type.kind; }
    int definedSize() const { return type.size; } // 0 = unlimited
};

}
