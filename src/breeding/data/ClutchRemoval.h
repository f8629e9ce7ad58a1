#pragma once

#include "core/data/Connection.h"

#include <QString>

// Deleting a clutch with its egg lines.
namespace ClutchRemoval {

// Deletes the lines and the header of the clutch as one unit of work; throws
// db::Error (nothing changed) when the database refuses any of it, or when
// there is no such clutch.
void remove(const db::ConnectionPtr& c, const QString& clutch);

}
