#pragma once

#include "core/data/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Treatment plans ("Tratamentos"): a product given to the birds of the stock
// a plan covers, on a first date and then every so many days. A dose given
// appends one dated line to Saude_Tratamentos of every bird the plan covers
// on that day, in one unit of work; undoing it takes exactly those lines away.
// Birds are covered as they are when the dose is given: one that left the
// stock gets no more doses, one that came into a covered cage or species does.
//
// Every refusal is a db::Error with the reason in words, and nothing written.
namespace Treatments {

enum class Cover { All, Species, Cage, Chosen };

struct Plan {
    qint64 id = 0;
    QString name;
    QString product;
    QString dose;
    Cover cover = Cover::All;
    QString value;      // the species' name or the cage's code
    QStringList birds;  // Cover::Chosen
    QDate first;
    int interval = 0;   // days between two doses
    int doses = 0;
    QDate doseDate(int number) const { return first.addDays(qint64(interval) * (number - 1)); }
};

struct GivenDose {
    int number = 0;
    QDate date;
};

// Saude_Tratamentos holds a memo; no dose line may take one past this.
constexpr int kMemoLimit = 65535;

std::vector<Plan> list(const db::ConnectionPtr& c);
// By its name (any case) or its number.
std::optional<Plan> find(const db::ConnectionPtr& c, const QString& nameOrNumber);
std::vector<GivenDose> given(const db::ConnectionPtr& c, qint64 plan);

// The plan's birds in the stock now, by identification.
QStringList coveredBirds(const db::ConnectionPtr& c, const Plan& plan);
// What a plan of that cover may name: the species' names or the cages' codes.
QStringList choices(const db::ConnectionPtr& c, Cover cover);
// What the plan covers, in words ("Gaiola G01", "3 aves escolhidas").
QString coverText(const Plan& plan);

// Refuses a plan without a name, with an interval or number of doses below
// one, without a valid first date, or that covers no bird. Returns its number.
qint64 save(const db::ConnectionPtr& c, const Plan& plan);
void remove(const db::ConnectionPtr& c, qint64 plan);

// Records the plan's next dose as given on `date`: the line "date: product,
// dose" at the end of each covered bird's Saude_Tratamentos. Refused when
// every dose is given, when one was already given that day, when the plan
// covers no bird now, or when a bird's memo would pass kMemoLimit (the
// message names them). Returns the dose's number.
int giveDose(const db::ConnectionPtr& c, const Plan& plan, const QDate& date);
// The dose given on `date` undone: its lines leave the memos they were added to.
void undoDose(const db::ConnectionPtr& c, const Plan& plan, const QDate& date);

}
