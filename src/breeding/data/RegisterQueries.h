#pragma once

#include "core/data/BreedingSelection.h"
#include "core/data/Connection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// A statement and its bound values.
struct RegisterQuery {
    QString sql;
    QVariantList params;
};

// The queries of the breeding register's selection. A blank box stands for any
// value, as the pattern "%" does (so a row whose column is empty is not
// matched); a chosen value matches only itself: the boxes list stored values,
// and a clutch number's "_" must not act as a wildcard.
namespace RegisterQueries {

// Whether the species has a clutch in the given year.
RegisterQuery clutchYear(const QString& species, const QString& year);
// The years of the species' clutches, ascending, empty years left out.
RegisterQuery clutchYears(const QString& species);
// Every species' years, for the year box before a species is chosen.
RegisterQuery allYears();
// The females ("F") or males ("M") to choose from: the species' birds in stock
// when the year is the current one, else the birds of that year's clutches
// (by the year of the clutch date), each once.
RegisterQuery couple(const QString& sex, const BreedingSelection& s, const QString& currentYear);
// Clutch numbers of the species, couple and year.
RegisterQuery clutches(const BreedingSelection& s);
// The clutch headers of the species, couple and clutch; the year takes no part.
RegisterQuery headers(const BreedingSelection& s);
// The egg lines of the selection, by clutch and egg, in the grid's column order.
RegisterQuery eggLines(const BreedingSelection& s);

// The first column of every row of a query, as a selection box lists it.
QStringList firstColumn(const db::ConnectionPtr& connection, const RegisterQuery& query);

// The species and the year of a clutch, by its number (empty when there is none).
QStringList clutchPlace(const db::ConnectionPtr& connection, const QString& clutch);

}
