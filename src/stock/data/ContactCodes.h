#pragma once

#include "core/data/Connection.h"

#include <QString>

namespace ContactCodes {

// Codes that count when the next one is chosen: whole numbers up to this (the
// next code still fits the column's ten characters).
constexpr qint64 LargestCounted = 999999999;

// The code for a new contact: the largest code taken as a whole number (from
// 0 to LargestCounted; other codes are left out), plus one; "1" when there is
// none. Throws db::Error when the codes cannot be read,
// rather than answer a code that may already be taken.
QString NextContactCode(const db::ConnectionPtr& connection);

// The address book by name: every contact, or the one of a code (one parameter).
const QString& allContacts();
const QString& contactOfCode();

}
