#pragma once

#include "core/data/Connection.h"

#include <QString>

namespace ContactCodes {

// The code for a new contact: the largest code taken as a whole number, plus
// one; "1" when there is none. Throws db::Error when the codes cannot be read,
// rather than answer a code that may already be taken.
QString NextContactCode(const db::ConnectionPtr& connection);

}
