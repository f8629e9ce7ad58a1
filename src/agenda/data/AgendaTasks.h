#pragma once

#include "agenda/data/AgendaTask.h"
#include "core/data/Connection.h"

#include <QDate>
#include <QStringList>

#include <vector>

// The aviary's agenda: every task still to do, computed from the register,
// the stock, the species' days and the treatment plans, with postponements
// applied. Nothing but doses and postponements is stored.
//
//  - an egg with a laying date and no outcome (no state, no hatching date):
//    "Verificar fertilidade" on laying + the species' candling days, and
//    "Eclosão prevista" on the expected hatching date the register keeps;
//  - a hatched egg line (a hatching date, its state not one of a lost chick)
//    with no ring: "Anilhar" on hatching + the ringing days; with no
//    separation date: "Separar" on hatching + the weaning days;
//  - a bird of the stock with a birth date and an empty weight column:
//    "Pesar" on the day it reaches that age, listed until weighDays after;
//  - each dose of a plan not given yet.
//
// A species without a day gets no such task; the result says so once per
// species. Dates before 1900 or after 2100 are left out, counted in one line
// of the log.
namespace AgendaTasks {

constexpr int kDefaultOverdueDays = 60;
constexpr int kDefaultWeighDays = 14;

struct Request {
    QDate from;
    QDate to;
    QDate today;
    // Undone tasks of the days before `from`, back to today - overdueDays,
    // come too (they are overdue); 0 leaves them out.
    int overdueDays = kDefaultOverdueDays;
    // How long after its day a weighing is still listed.
    int weighDays = kDefaultWeighDays;
};

struct Result {
    // By day, then kind word, then subject.
    std::vector<AgendaTask> tasks;
    // One line per species that lacks a day its eggs would need.
    QStringList notes;
};

// Throws db::Error with the database's description.
Result compute(const db::ConnectionPtr& c, const Request& request);

// Brings `kept`, computed for `request`, up to date after a write to one
// clutch's egg lines and/or one bird's card (either may be empty), nothing
// else having been written since: their tasks read again and put in place of
// theirs. False, `kept` unchanged, when only compute() can tell (the clutch's
// species lacks a day, so a note may come or go).
bool update(const db::ConnectionPtr& c, const Request& request, Result& kept, const QString& clutch,
            const QString& bird);

// The undone tasks due today and those overdue, for the main window's status bar.
struct DueCount {
    int today = 0;
    int overdue = 0;
};
DueCount dueCount(const db::ConnectionPtr& c, const QDate& today, int overdueDays = kDefaultOverdueDays,
                  int weighDays = kDefaultWeighDays);

}
