#pragma once

#include "agenda/data/AgendaTask.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

// The agenda as an iCalendar file (RFC 5545), written by libical: one
// all-day event per task, whose UID is the task's, so a calendar that reads
// the file again moves the events it has instead of adding new ones, and a
// task that is done is no longer in it.
namespace AgendaCalendar {

// The events of a feed built before, by UID, so that a feed built again
// after a few tasks changed takes each unchanged task's event as it was
// written, its stamp brought to the new one's.
struct Events {
    struct Event {
        QDate date;
        QString subject;
        QString detail;
        QByteArray text;
    };
    QHash<QString, Event> byUid;
};

// `kept`, when given, is read for the events to take again and left holding this feed's.
QByteArray ics(const std::vector<AgendaTask>& tasks, Events* kept = nullptr);

// Writes the file where the user said, under the rules every written file
// follows (an existing folder; never a device, a pipe, or one of the
// program's own files), whole or not at all. Throws db::Error in words.
void write(const QString& path, const std::vector<AgendaTask>& tasks, const QString& databasePath);

}
