#pragma once

#include "agenda/data/AgendaTask.h"
#include "core/data/Connection.h"

#include <QDate>
#include <QHash>

// Tasks the breeder moved to a later day ("Adiar"), by the task's UID. A task
// postponed back to its own day is no longer postponed.
namespace Postponements {
QHash<QString, QDate> all(const db::ConnectionPtr& c);
// Refuses (db::Error, in words) a day that is not a date or comes before the
// task's own day.
void postpone(const db::ConnectionPtr& c, const AgendaTask& task, const QDate& to);
}
