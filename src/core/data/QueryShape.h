#pragma once

#include "core/data/Statement.h"

#include <QString>
#include <QStringList>
#include <vector>

// What a record set needs to know about its query before it can write rows
// back: whether the rows stand for single rows of one table at all, which
// table that is, and how to ask for that table's rowid alongside the columns.
namespace QueryShape {

// DISTINCT, GROUP BY, compound selects and aggregates give rows that are not
// rows of a table; such a query is only read.
bool isGroupedOrCompound(const QString& sql);

// The table most columns come from (ties: the first one met), or the given
// table when it supplies at least one column. Empty when no column has an origin.
QString baseTable(const std::vector<db::ColumnInfo>& columns, const QString& preferred);

// The query with "<qualifier>.rowid" as a first column, for each way the table
// may be named in it (its own name first, then the aliases it is given).
QStringList withRowid(const QString& sql, const QString& table);

// Name quoted for SQL: [name], with a closing bracket doubled.
QString quoted(const QString& name);

}
