#pragma once

#include "core/data/Connection.h"

#include <QString>
#include <QVariant>

// The expected hatching date of an egg, from the species' incubation
// parameters: a bird starts to brood with a given egg, so an earlier egg waits
// (start egg - egg number) laying intervals before its incubation begins.
namespace HatchDate {

struct Incubation {
    QVariant startEgg; // "Ovo de início de choco"
    QVariant period;   // "Periodo de incubação", days
    QVariant interval; // "Intervalo de Postura", days between two eggs
};

// The parameters of the Especies row named so (all null when there is none).
Incubation read(const db::ConnectionPtr& c, const QString& species);

enum class Status { Ok, BadDate, NoStartEgg, NoPeriod, NoInterval };

struct Result {
    Status status = Status::Ok;
    QString date; // "yyyy/MM/dd" when Ok
};

// layDate as the user typed or picked it; eggNo the egg's number in its clutch.
Result expected(const QString& layDate, double eggNo, const Incubation& species);

// The user's message for a failed result.
QString message(Status status);

// Rounding to a whole number with halves to the even neighbour.
long long roundHalfEven(double value);

}
