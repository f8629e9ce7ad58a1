#pragma once

#include "core/data/Connection.h"

#include <QString>

// Copying a hatched chick from its egg line into the stock.
namespace ChickCopy {

// Whether the species has the breed "Cria" that every copied chick gets.
bool hasCriaBreed(const db::ConnectionPtr& c, const QString& species);
// The species of the clutch, as stored (null text when the clutch is gone).
QString clutchSpecies(const db::ConnectionPtr& c, const QString& clutch);

// Copies the chick of a stored egg line into the stock: the bird made from the
// line and its clutch, the sex "D" for every egg line without one, and the line
// marked as copied ("P"). One unit of work, which joins the caller's when there
// is one (the register copies inside the egg lines' own); nothing changes when
// any step fails. Throws db::Error (the database's description, or ours when
// the line is missing or has no identification).
void copy(const db::ConnectionPtr& c, const QString& clutch, int egg);

}
