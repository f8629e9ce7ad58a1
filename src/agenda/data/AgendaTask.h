#pragma once

#include <QDate>
#include <QString>

#include <optional>

// One thing the breeder has to do on a day. The tasks of the register and
// the stock are not stored: each is done when the register or the card holds
// what it asks for, so a task exists only while it is still to do. Doses are
// done when recorded (Tratamentos_Doses).
struct AgendaTask {
    // In the order the lists show a day's tasks.
    enum class Kind { Fertilidade, Eclosao, Anilhar, Separar, Pesar, Tratamento };

    Kind kind = Kind::Fertilidade;
    QDate date;      // the day it is due, after any postponement
    QDate scheduled; // the day the register, the card or the plan gives it
    QString subject; // the clutch and egg, the bird, or the plan
    QString detail;  // species, cage, the weight asked for, the product and dose
    // Stable across runs and databases' copies: the calendar event's UID and
    // the key of a postponement.
    QString uid;
    QString species;
    QString cage;
    // Where it is recorded: the egg line (clutch and egg number), the bird
    // (and its weight column), or the plan and the dose's number.
    QString clutch;
    int egg = 0;
    QString bird;
    QString weightColumn;
    qint64 plan = 0;
    int dose = 0;

    bool isOverdue(const QDate& today) const { return date < today; }
    bool isPostponed() const { return date != scheduled; }
};

namespace AgendaKinds {
// The word the command line prints and reads: "fertilidade", "eclosao",
// "anilhar", "separar", "pesar", "tratamento".
QString word(AgendaTask::Kind kind);
std::optional<AgendaTask::Kind> fromWord(const QString& word);
// What the window and the printed sheet call it ("Verificar fertilidade").
QString title(AgendaTask::Kind kind);
constexpr int count = 6;
}
