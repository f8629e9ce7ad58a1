#pragma once

#include "core/data/Connection.h"

// The agenda inside a query, for the printed sheet. Two functions:
//   AgendaContagem(de, ate)           the number of tasks of the period
//                                     (with the overdue ones);
//   AgendaCampo(de, ate, n, campo)    a field of the n-th of them (from 0):
//                                     "data", "tipo", "tarefa", "assunto",
//                                     "detalhe", "especie", "gaiola", "atraso"
//                                     (1 for an overdue task, else 0).
// A recursive WITH over 0 .. AgendaContagem - 1 makes the rows. Dates are
// yyyy-MM-dd; a null or a text that is not a date stands for today (for ate:
// the day of de). The period's tasks are computed once per connection and
// period, not once per field.
namespace AgendaSql {
// Defines the functions on the connection (whose lifetime they follow).
void install(const db::ConnectionPtr& c);
}
