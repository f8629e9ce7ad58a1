#pragma once

#include <QStringList>

// The aviary's agenda from the command line: the tasks of a period (one a
// line, or an iCalendar file), a treatment plan, a dose given or undone.
// Exit codes: 0 done, 1 refused by the data (the reason on standard error,
// nothing written), 2 a date that is not one, a period that ends before it
// starts, or a plan that does not exist.
namespace AgendaCommands {
int agenda(const QStringList& args);
int dose(const QStringList& args);
int plan(const QStringList& args);
}
