#pragma once

#include "core/data/Connection.h"

#include <QString>

// Clutch numbers: the species' prefix, "_", the year, "_", a four-digit
// sequence that restarts at 0001 for each species in each year.
namespace ClutchNumbering {

struct Next {
    enum class Status { Ok, NoPrefix, Full };
    Status status = Status::Ok;
    QString number; // set when Ok
};

constexpr int LastSequence = 9999;

// The next number for the species in the year. The sequence goes on from the
// greatest four-digit sequence of the species' clutches of that year, whatever
// prefix they carry (a prefix changed in mid-year keeps counting), and skips a
// number another species already holds (two species may share a prefix).
// Throws db::Error when the database cannot be read.
Next NextClutchNumber(const db::ConnectionPtr& c, const QString& species, int year);

QString format(const QString& prefix, int year, int sequence);

}
