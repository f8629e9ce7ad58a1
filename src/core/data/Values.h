#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace db {

// How a column's declared type asks its values to travel in the program.
enum class ValueKind { Any, Text, Integer, Real, Date, YesNo, Money, Blob };

struct DeclaredType {
    ValueKind kind = ValueKind::Any;
    int size = 0; // defined size of a text column ("VARCHAR(50)" -> 50); 0 = unlimited
};

DeclaredType parseDeclaredType(const char* decltype_);

// Dates are stored as "yyyy-MM-dd" (or with " HH:mm:ss"), and also read from "yyyy/MM/dd".
QDate parseStoredDate(const char* text, int length);
// The year, month and day of such a text, false when it holds no valid date.
bool storedDateParts(const char* text, int length, int& year, int& month, int& day);
QDateTime parseStoredDateTime(const char* text, int length);
QString storedDate(const QDate& d);

// Binds one program value to a statement parameter (1-based).
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);
// Reads one column of the current row, converted after its declared type.
QVariant columnValue(sqlite3_stmt* stmt, int column, ValueKind kind);

// Converts a value given by a user or a screen to what a column of this kind stores.
// Returns false (and leaves out untouched) when the value cannot be such a value.
bool coerceToKind(const QVariant& in, ValueKind kind, QVariant& out);

} // namespace db
