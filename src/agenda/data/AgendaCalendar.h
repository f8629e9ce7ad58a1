#pragma once

#include "agenda/data/AgendaTask.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The agenda as an iCalendar file (RFC 5545), written by libical: one
// all-day event per task, whose UID is the task's, so a calendar that reads
// the file again moves the events it has instead of adding new ones, and a
// task that is done is no longer in it.
namespace AgendaCalendar {

QByteArray ics(const std::vector<AgendaTask>& tasks);

// Writes the file where the user said, under the rules every written file
// follows (an existing folder; never a device, a pipe, or one of the
// program's own files), whole or not at all. Throws db::Error in words.
void write(const QString& path, const std::vector<AgendaTask>& tasks, const QString& databasePath);

}
