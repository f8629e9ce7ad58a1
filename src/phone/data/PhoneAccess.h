#pragma once

#include "core/data/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// The phones paired with the server, what they are let into, and the writes
// they have made.
namespace PhoneAccess {

// A random value of 256 bits from the system's generator, as 64 hex digits.
QString randomToken();
// What the database keeps of a token: its SHA-256, in hex.
QString tokenHash(const QString& token);

struct Device {
    qint64 id = 0;
    QString name;
    QString antiForgery;
    QDateTime paired;
    QDateTime lastUse;
};

struct NewDevice {
    Device device;
    QString token; // for the phone's cookie; never stored
};

// Pairs a phone: a new token and anti-forgery value, stored as a new row.
NewDevice pair(const db::ConnectionPtr& c, const QString& name, const QDateTime& now);
// The device whose token this is, or none (no token, a forgotten phone).
std::optional<Device> deviceOf(const db::ConnectionPtr& c, const QString& token);
// Remembers when the phone was last seen.
void touch(const db::ConnectionPtr& c, qint64 device, const QDateTime& now);
// The paired phones, the latest used first.
std::vector<Device> devices(const db::ConnectionPtr& c);
// Forgets a phone: its token is refused from now on.
void forget(const db::ConnectionPtr& c, qint64 device);

// Whether two secrets are equal, in a time that does not tell how much of them matched.
bool sameSecret(const QString& a, const QString& b);

// The calendar's read-only token, made the first time it is asked for.
QString calendarToken(const db::ConnectionPtr& c);
bool isCalendarToken(const db::ConnectionPtr& c, const QString& token);

// The answer given to an earlier write with this request id, or none.
std::optional<QString> recall(const db::ConnectionPtr& c, const QString& requestId);
// Keeps a write's answer under its request id, in the caller's unit of work.
void remember(const db::ConnectionPtr& c, const QString& requestId, qint64 device, const QString& answer,
              const QDateTime& now);
// A request id as phones make them: 16 to 64 letters, digits and dashes.
bool isRequestId(const QString& requestId);

}
