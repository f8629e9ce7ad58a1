#pragma once

#include "core/data/Connection.h"

#include <QString>
#include <QStringList>

// Deleting a clutch with its egg lines.
namespace ClutchRemoval {

// The birds of the stock and the archive that hatched from the clutch: those
// its egg lines name, and those copied from it (their Ninhada). Their parents
// are found through the clutch, so it must stay while any of them does.
QStringList hatchedBirds(const db::ConnectionPtr& c, const QString& clutch);
// Why the clutch may not be deleted, or an empty text when it may.
QString refusal(const db::ConnectionPtr& c, const QString& clutch);

// The bird of the stock or the archive that hatched from one egg line (the
// one its identification names), or an empty text: its parents are found
// through the line, so the line must stay while the bird does.
QString keptChick(const db::ConnectionPtr& c, const QString& clutch, int egg);
// Why the egg line may not be deleted, or an empty text when it may.
QString eggLineRefusal(const db::ConnectionPtr& c, const QString& clutch, int egg);

// Deletes the lines and the header of the clutch as one unit of work; throws
// db::Error (nothing changed) when the database refuses any of it, when there
// is no such clutch, or when birds hatched from it are kept (the refusal).
void remove(const db::ConnectionPtr& c, const QString& clutch);

}
