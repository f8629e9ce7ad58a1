#pragma once

#include "agenda/data/AgendaCalendar.h"
#include "agenda/data/AgendaTasks.h"
#include "core/data/Connection.h"
#include "phone/data/PairingCodes.h"

#include <QAbstractHttpServer>
#include <QDate>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <mutex>

class QTcpServer;
struct PhoneRequest;

// The server the breeder's phone talks to in the bird room: small pages from
// the program's resources over the same database, for paired phones only.
// Every request without a valid device token is answered 401 and nothing
// else; every write needs the phone's anti-forgery value and a request id;
// peers outside this computer and the home network are refused.
class PhoneServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 8765;
    // What one request may bring: its body, and all it sends on one connection.
    static constexpr qint64 MaxBody = 64 * 1024;
    static constexpr qint64 MaxConnectionBytes = 1024 * 1024;

    explicit PhoneServer(db::ConnectionPtr connection, QObject* parent = nullptr);
    ~PhoneServer() override;

    // Listens on the address and port; false (with the reason in
    // errorString()) when the port is taken or the address is not this computer's.
    bool start(const QHostAddress& address, quint16 port);
    void stop();
    bool isRunning() const;
    quint16 port() const;
    QString errorString() const { return m_error; }

    // The address a phone on the home network opens: this computer's first
    // private address, or the one listened on.
    QString baseUrl() const;
    // A new one-time pairing address, valid for five minutes.
    QString pairingUrl();
    // The calendar's address, with its read-only token.
    QString calendarUrl();

    // Whether this computer's own addresses are answered ("[Telemovel] AceitarLocal").
    void setAcceptLoopback(bool accept) { m_acceptLoopback = accept; }

Q_SIGNALS:
    // A phone wrote a clutch's eggs or a bird's card (the other one empty).
    void recordWritten(const QString& clutch, const QString& bird);
    // A phone was paired, or used for the first time in a while.
    void devicesChanged();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Incoming;
    struct Answer;
    // On the worker thread, with its own connection.
    Answer route(const Incoming& in);
    Answer serve(const Incoming& in, const db::ConnectionPtr& c);
    Answer read(const PhoneRequest& r, const db::ConnectionPtr& c);
    Answer pairPhone(const PhoneRequest& r, const db::ConnectionPtr& c);
    Answer calendar(const PhoneRequest& r, const db::ConnectionPtr& c);
    Answer write(const PhoneRequest& r, const db::ConnectionPtr& c);
    db::ConnectionPtr workConnection();
    // Back on this thread: the windows are told, the phone answered.
    void deliver(const Answer& answer, QTcpSocket* socket);

    db::ConnectionPtr m_connection; // this thread's: the window's calendar address
    db::ConnectionInfo m_workInfo;
    db::ConnectionPtr m_work;       // the worker's
    QThreadPool m_pool;
    QPointer<QTcpServer> m_tcp;
    std::mutex m_codesLock;
    PairingCodes m_codes;
    QHostAddress m_address;
    QString m_error;
    std::atomic<bool> m_acceptLoopback = true;
    // An agenda the worker keeps between requests: read again on another day,
    // after a write of this program it was not brought up to date for (every
    // connection's), or after half a minute (another program's writes).
    struct KeptAgenda {
        QDate day;
        qint64 changes = -1;
        QElapsedTimer age;
        AgendaTasks::Request request;
        AgendaTasks::Result result;
        QByteArray feed; // the calendar built from it; empty until asked for
        AgendaCalendar::Events events; // the feed's, taken again for the tasks that did not change
        bool current(const QDate& today) const;
        void read(const db::ConnectionPtr& c, const AgendaTasks::Request& r);
    };
    KeptAgenda m_home;     // "Hoje"'s
    KeptAgenda m_calendar; // the calendar feed's
};
