#pragma once

#include "core/data/Connection.h"

#include <QString>

// Copying a hatched chick from its egg line into the stock.
namespace ChickCopy {

// Whether the species has the breed "Cria" that every copied chick gets.
bool hasCriaBreed(const db::ConnectionPtr& c, const QString& species);
// The species of the clutch, as stored (null text when the clutch is gone).
QString clutchSpecies(const db::ConnectionPtr& c, const QString& clutch);

// Inserts the stock bird made from the stored egg line and its clutch, then
// gives every egg line without a sex the sex "D". Must run inside the caller's
// unit of work. Throws db::Error (the database's description, or ours when not
// exactly one bird with an identification came out of the line).
void insertBird(const db::ConnectionPtr& c, const QString& clutch, int egg);

// The whole copy as one unit of work: the bird, the sexes and the line marked
// as copied ("P"); nothing changes when any of them fails (db::Error).
void copy(const db::ConnectionPtr& c, const QString& clutch, int egg);

}
