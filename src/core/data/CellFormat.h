#pragma once

#include "core/data/Field.h"

#include <QString>
#include <QVariant>

// How grid cells show values and read typed text, after the field's declared
// type: dates "yyyy/MM/dd", money with two decimals, numbers with a point.
namespace CellFormat {

// The text a cell shows for a value.
QString display(const QVariant& value, db::ValueKind kind);
// The text an editor starts with (money without the euro sign and grouping).
QString editText(const QVariant& value, db::ValueKind kind);
// Reads typed text as a value of the field: true with the value, or false with
// a message for the user that says what was wrong. Blank text is a null value.
bool parse(const QString& text, const db::Field& field, QVariant& value, QString& message);
// Converts a value a program gives (text is read as typed text, except for
// text fields, which keep it exactly) and checks a text against the field's
// defined size. False with a message when it cannot be stored.
bool convert(const QVariant& in, const db::Field& field, QVariant& value, QString& message);
// Whether the kind is shown right-aligned.
bool isNumeric(db::ValueKind kind);

}
