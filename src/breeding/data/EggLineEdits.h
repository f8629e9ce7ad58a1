#pragma once

#include "core/data/Connection.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A clutch and its eggs as a page outside the register reads and changes
// them: one named function per change, with the register's rules (the egg
// numbers, the expected hatching date from the species) and a refusal when
// the line changed since it was read.
namespace EggLineEdits {

struct Egg {
    int number = 0;
    QDate laid;
    QDate expected;
    QString state;     // Ovo_Estado.CodEstado, empty while the outcome is unknown
    QString stateName;
    QDate hatched;
    QString ring;
    QString identification;
    QString sex;
    QString place;     // Loc: "C" in the register, "P" copied into the stock
    QString version;   // what the line held when read (see fingerprint)
};

struct Clutch {
    QString number;
    QString species;
    QString year;
    QString male;
    QString female;
    QDate date;
    QString cage;
    QString cageName;
    std::vector<Egg> eggs;
};

struct State {
    QString code;
    QString name;
    bool hatched = false; // "Presente": a chick came out of it
};

// The egg states, by name.
std::vector<State> states(const db::ConnectionPtr& c);

std::optional<Clutch> read(const db::ConnectionPtr& c, const QString& clutch);

// What an egg line held, in a short text that changes whenever any of its columns does.
QString fingerprint(const QVariantList& row);
// The columns the version of an egg line is taken over, in their order.
const QStringList& versionColumns();
// The version of the line as stored now; empty when there is no such line.
QString storedVersion(const db::ConnectionPtr& c, const QString& clutch, int egg);

// What a change answers: empty when it was written, else the refusal in the
// register's words.
struct Outcome {
    QString refusal;
    int egg = 0; // the egg added or changed
    bool ok() const { return refusal.isEmpty(); }
};

// Adds an egg laid on that date with the clutch's next number and its
// expected hatching date. Throws db::Error when the database refuses it.
Outcome addEgg(const db::ConnectionPtr& c, const QString& clutch, const QDate& laid);

struct Change {
    QString state;
    QDate hatched;
    QString ring;
    QString identification;
};

// Writes an egg's state, hatching date, ring and identification, unless the
// line no longer holds what it held when read (`version`).
Outcome changeEgg(const db::ConnectionPtr& c, const QString& clutch, int egg, const QString& version,
                  const Change& change);

// The register's checks before it asks whether to copy a chick into the
// stock, on the stored line; and their messages.
enum class CopyCheck { Ok, Missing, NoIdentification, AlreadyInStock };
CopyCheck copyCheck(const db::ConnectionPtr& c, const QString& clutch, int egg);
QString copyCheckMessage(CopyCheck check, const QString& clutch, int egg);
// What the register says when the species has no breed "Cria" for the copy.
QString noCriaBreedMessage(const QString& species);
// Every check of the copy in one (the page asks its question first): why the
// chick may not be copied, or empty when it may.
QString copyRefusal(const db::ConnectionPtr& c, const QString& clutch, int egg);

struct Awaiting {
    QString clutch;
    QString cage;
    QString species;
    int eggs = 0;
    QDate firstExpected;
};

// The clutches with eggs whose outcome is not known yet, the soonest expected first.
std::vector<Awaiting> awaiting(const db::ConnectionPtr& c, int limit);

// Text refused in a typed value: control and invisible characters, or more
// characters than the column holds.
QString textRefusal(const QString& what, const QString& text, int longest);

}
