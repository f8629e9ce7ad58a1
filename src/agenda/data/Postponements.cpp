#include "agenda/data/Postponements.h"

#include "core/data/DbError.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace Postponements {

QHash<QString, QDate> all(const db::ConnectionPtr& c)
{
    QHash<QString, QDate> out;
    for (const auto& row : c->rows(QStringLiteral("SELECT Tarefa, Data FROM Agenda_Adiamentos"))) {
        QDate d = row.at(1).toDate();
        if (!d.isValid())
            d = QDate::fromString(row.at(1).toString().left(10), Qt::ISODate);
        if (d.isValid())
            out.insert(row.at(0).toString(), d);
    }
    return out;
}

void postpone(const db::ConnectionPtr& c, const AgendaTask& task, const QDate& to)
{
    if (!to.isValid() || to < task.scheduled)
        throw db::Error(QCoreApplication::translate("Postponements",
                                                    "Uma tarefa só pode ser adiada para o seu dia (%1) ou depois dele.")
                            .arg(task.scheduled.toString(QStringLiteral("yyyy/MM/dd"))),
                        SQLITE_CONSTRAINT);
    if (to == task.scheduled)
        c->execute(QStringLiteral("DELETE FROM Agenda_Adiamentos WHERE Tarefa = ?"), {task.uid});
    else
        c->execute(QStringLiteral("INSERT OR REPLACE INTO Agenda_Adiamentos (Tarefa, Data) VALUES (?, ?)"),
                   {task.uid, to});
}

} // namespace Postponements
