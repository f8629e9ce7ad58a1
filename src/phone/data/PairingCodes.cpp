#include "phone/data/PairingCodes.h"

#include "phone/data/PhoneAccess.h"

QString PairingCodes::issue(const QDateTime& now)
{
    // 128 bits are plenty for a code that lives five minutes behind the brake.
    const QString code = PhoneAccess::randomToken().left(32);
    // Codes past their time are of no use: only the recent ones are kept.
    m_codes.removeIf([&](const Issued& i) { return i.issued.secsTo(now) > 2 * LifetimeSeconds; });
    m_codes.append({code, now, false});
    return code;
}

PairingCodes::Answer PairingCodes::take(const QString& code, const QDateTime& now)
{
    m_failures.removeIf([&](const QDateTime& t) { return t.secsTo(now) >= 60; });
    if (m_failures.size() >= FailuresPerMinute)
        return Answer::Throttled;
    for (Issued& i : m_codes) {
        if (!PhoneAccess::sameSecret(i.code, code))
            continue;
        if (i.used) {
            m_failures.append(now);
            return Answer::Used;
        }
        if (i.issued.secsTo(now) > LifetimeSeconds || i.issued > now) {
            m_failures.append(now);
            return Answer::Expired;
        }
        i.used = true;
        return Answer::Paired;
    }
    m_failures.append(now);
    return Answer::Unknown;
}
