#pragma once

#include <QDateTime>
#include <QString>
#include <QList>

// The one-time codes a pairing QR holds, and the brake on wrong ones. Kept in
// memory only: a code outlives neither its five minutes nor the server.
class PairingCodes {
public:
    static constexpr qint64 LifetimeSeconds = 5 * 60;
    // Wrong codes allowed within a minute before every pairing is refused
    // until that minute is over, a right code included.
    static constexpr int FailuresPerMinute = 5;

    enum class Answer { Paired, Unknown, Expired, Used, Throttled };

    // A new code, valid for five minutes from `now`.
    QString issue(const QDateTime& now);
    // Takes the code: Paired once, then Used; a wrong one counts against the brake.
    Answer take(const QString& code, const QDateTime& now);

private:
    struct Issued {
        QString code;
        QDateTime issued;
        bool used = false;
    };
    QList<Issued> m_codes;
    QList<QDateTime> m_failures;
};
