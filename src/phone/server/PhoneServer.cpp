#include "phone/server/PhoneServer.h"

#include "agenda/data/AgendaCalendar.h"
#include "agenda/data/AgendaTasks.h"
#include "agenda/data/Treatments.h"
#include "breeding/data/ChickCopy.h"
#include "breeding/data/EggLineEdits.h"
#include "core/data/Clock.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/RecordChanges.h"
#include "core/data/RegionalFormats.h"
#include "core/data/UnitOfWork.h"
#include "phone/server/PhonePages.h"
#include "phone/data/PeerAddress.h"
#include "phone/data/PhoneAccess.h"
#include "stock/data/BirdSheet.h"

#include <QCoreApplication>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <mutex>

#include <optional>

namespace {

const QByteArray CookieName = "nidoteca_telemovel";
const char* const RefusedProperty = "nidotecaRefused";
// Set while the request waits for its answer: the idle limit does not count then.
const char* const AnsweringProperty = "nidotecaAnswering";

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    default: return "Internal Server Error";
    }
}
constexpr int MaxHeaderBytes = 16 * 1024;
constexpr int MaxHeaderLines = 64;
constexpr int MaxConnections = 64;
constexpr int IdleMilliseconds = 10000;

// Watches one connection before Qt's parser reads it: the request's head
// must end within MaxHeaderBytes and announce no body above MaxBody, and
// the connection may bring no more than MaxConnectionBytes in all. A
// connection over a limit is answered with its 4xx and closed, and what it
// sends after is thrown away unread by the parser.
class ConnectionGuard : public QObject {
public:
    explicit ConnectionGuard(QTcpSocket* socket) : QObject(socket), m_socket(socket)
    {
        m_idle.setSingleShot(true);
        m_idle.setInterval(IdleMilliseconds);
        connect(&m_idle, &QTimer::timeout, this, [this] {
            if (!m_socket->property(AnsweringProperty).toBool())
                m_socket->abort();
        });
        m_idle.start();
        connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::look);
    }

private:
    void look()
    {
        m_idle.start();
        if (m_socket->property(RefusedProperty).toBool()) {
            m_socket->readAll();
            return;
        }
        const qint64 available = m_socket->bytesAvailable();
        const QByteArray fresh = m_socket->peek(std::min<qint64>(available, MaxHeaderBytes + 4));
        m_total += available;
        if (!m_headEnded) {
            m_head += fresh.left(MaxHeaderBytes + 4 - m_head.size());
            const qsizetype end = m_head.indexOf("\r\n\r\n");
            if (end >= 0) {
                m_headEnded = true;
                m_head.truncate(end);
                if (m_head.count('\n') > MaxHeaderLines)
                    return refuse(431, "Request Header Fields Too Large");
                if (contentLength() > PhoneServer::MaxBody)
                    return refuse(413, "Payload Too Large");
            } else if (m_head.size() > MaxHeaderBytes) {
                return refuse(431, "Request Header Fields Too Large");
            }
        }
        if (m_total > PhoneServer::MaxConnectionBytes)
            return refuse(413, "Payload Too Large");
    }

    qint64 contentLength() const
    {
        for (const QByteArray& line : m_head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0) {
                bool ok = false;
                const qint64 n = line.mid(colon + 1).trimmed().toLongLong(&ok);
                return ok ? n : std::numeric_limits<qint64>::max();
            }
        }
        return 0;
    }

    void refuse(int status, const char* reason)
    {
        m_socket->setProperty(RefusedProperty, true);
        m_socket->readAll();
        m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                        + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        m_socket->disconnectFromHost();
    }

    QTcpSocket* m_socket;
    QTimer m_idle;
    QByteArray m_head;
    bool m_headEnded = false;
    qint64 m_total = 0;
};

class GuardedTcpServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly).size() > MaxConnections) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        new ConnectionGuard(socket);
        addPendingConnection(socket);
    }
};

// Strict UTF-8, or nothing.
std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool hasControl(const QString& text, bool allowBreaks)
{
    for (const QChar c : text) {
        if (allowBreaks && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            continue;
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// name=value&... as forms and query strings send them; none when a part is not UTF-8.
std::optional<QHash<QString, QString>> formFields(const QByteArray& encoded)
{
    QHash<QString, QString> out;
    if (encoded.isEmpty())
        return out;
    const QList<QByteArray> pairs = encoded.split('&');
    if (pairs.size() > 64)
        return std::nullopt;
    for (QByteArray pair : pairs) {
        pair.replace('+', ' ');
        const qsizetype eq = pair.indexOf('=');
        const auto name = utf8(QByteArray::fromPercentEncoding(eq < 0 ? pair : pair.left(eq)));
        const auto value = utf8(QByteArray::fromPercentEncoding(eq < 0 ? QByteArray() : pair.mid(eq + 1)));
        if (!name || !value || hasControl(*name, false) || hasControl(*value, true))
            return std::nullopt;
        out.insert(*name, *value);
    }
    return out;
}

QString cookieToken(const QHttpServerRequest& request)
{
    for (const auto& [key, value] : request.headers()) {
        if (key.compare("cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& part : value.split(';')) {
            const QByteArray p = part.trimmed();
            if (p.startsWith(CookieName + '='))
                return QString::fromLatin1(p.mid(CookieName.size() + 1));
        }
    }
    return {};
}

QDate formDate(const QString& text)
{
    return text.trimmed().isEmpty() ? QDate() : Regional::parseDate(text.trimmed());
}

} // namespace

// What a request is, once it has passed the checks every request passes.
struct PhoneRequest {
    bool post = false;
    QStringList path;
    QHash<QString, QString> fields; // the query's, or the form's for a post
    PhoneAccess::Device device;
};

struct PhoneServer::Incoming {
    QHostAddress peer;
    bool post = false;
    bool get = false;
    QByteArray path;  // percent-encoded, as sent
    QByteArray query; // percent-encoded, as sent
    QString token;    // the cookie's
    QByteArray body;
};

struct PhoneServer::Answer {
    int status = 200;
    QByteArray body;
    QByteArray type = "text/html; charset=utf-8";
    QList<std::pair<QByteArray, QByteArray>> headers;
    // What the program's windows are told once the answer is back on their thread.
    bool devicesChanged = false;
    QString clutchWritten;
    QString birdWritten;
    // Whether all the request may have written that the agenda shows is the
    // records below (none: nothing of the agenda's).
    bool agendaKnown = false;
    QString agendaClutch;
    QString agendaBird;

    static Answer html(int status, QByteArray body)
    {
        return {status, std::move(body), "text/html; charset=utf-8", {}, false, {}, {}, false, {}, {}};
    }
    static Answer text(int status, const QString& message)
    {
        return {status, message.toUtf8(), "text/plain; charset=utf-8", {}, false, {}, {}, false, {}, {}};
    }
    static Answer seeOther(const QString& location)
    {
        Answer a{303, {}, "text/plain; charset=utf-8", {}, false, {}, {}, false, {}, {}};
        a.headers.append({"Location", location.toUtf8()});
        return a;
    }
};

PhoneServer::PhoneServer(db::ConnectionPtr connection, QObject* parent)
    : QAbstractHttpServer(parent), m_connection(std::move(connection)), m_workInfo(m_connection->info())
{
    // One worker: the phones' requests take turns, as the desktop's writes do.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

PhoneServer::~PhoneServer()
{
    stop();
    m_pool.waitForDone();
    m_work.reset();
}

db::ConnectionPtr PhoneServer::workConnection()
{
    // Opened by the worker when first needed, and kept: only the worker uses it.
    if (!m_work)
        m_work = db::Connection::open(m_workInfo);
    return m_work;
}

bool PhoneServer::start(const QHostAddress& address, quint16 port)
{
    stop();
    auto* tcp = new GuardedTcpServer(this);
    if (!tcp->listen(address, port)) {
        m_error = tcp->errorString();
        delete tcp;
        return false;
    }
    m_error.clear();
    m_address = address;
    m_tcp = tcp;
    bind(tcp);
    return true;
}

void PhoneServer::stop()
{
    m_pool.clear();
    if (!m_tcp)
        return;
    m_tcp->close();
    for (QTcpSocket* socket : m_tcp->findChildren<QTcpSocket*>())
        socket->abort();
    m_tcp->deleteLater();
    m_tcp = nullptr;
}

bool PhoneServer::isRunning() const
{
    return m_tcp && m_tcp->isListening();
}

quint16 PhoneServer::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

QString PhoneServer::baseUrl() const
{
    QString host;
    if (m_address == QHostAddress::Any || m_address == QHostAddress::AnyIPv4 || m_address == QHostAddress::AnyIPv6) {
        for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol && PeerAddress::kind(a) == PeerAddress::Kind::Private) {
                host = a.toString();
                break;
            }
        }
        if (host.isEmpty())
            host = QStringLiteral("127.0.0.1");
    } else {
        host = m_address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + m_address.toString() + QLatin1Char(']')
                                                                     : m_address.toString();
    }
    return QStringLiteral("http://%1:%2").arg(host).arg(port());
}

QString PhoneServer::pairingUrl()
{
    std::lock_guard<std::mutex> guard(m_codesLock);
    return baseUrl() + QStringLiteral("/emparelhar?codigo=") + m_codes.issue(Clock::now());
}

QString PhoneServer::calendarUrl()
{
    return baseUrl() + QStringLiteral("/agenda.ics?t=") + PhoneAccess::calendarToken(m_connection);
}

bool PhoneServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    if (socket->property(RefusedProperty).toBool())
        return true;
    // What the worker needs of the request, taken now: the request and the
    // socket belong to this thread.
    Incoming in;
    in.peer = request.remoteAddress();
    in.post = request.method() == QHttpServerRequest::Method::Post;
    in.get = request.method() == QHttpServerRequest::Method::Get;
    in.path = request.url().path(QUrl::FullyEncoded).toUtf8();
    in.query = request.url().query(QUrl::FullyEncoded).toUtf8();
    in.token = cookieToken(request);
    in.body = request.body();
    socket->setProperty(AnsweringProperty, true);
    QPointer<QTcpSocket> client(socket);
    // The pages are read and written on a thread of their own, so that the
    // program's windows never wait for a phone.
    m_pool.start([this, in, client] {
        Answer answer;
        try {
            answer = route(in);
        } catch (const db::Error& e) {
            qCWarning(lcNidoteca) << "Telemóvel:" << in.path << e.description();
            answer = Answer::html(500, PhonePages::refusal(tr("Erro"), e.description(), QStringLiteral("/")));
        }
        QMetaObject::invokeMethod(this, [this, answer, client] { deliver(answer, client); }, Qt::QueuedConnection);
    });
    return true;
}

void PhoneServer::deliver(const Answer& answer, QTcpSocket* socket)
{
    if (answer.devicesChanged)
        Q_EMIT devicesChanged();
    if (!answer.clutchWritten.isEmpty() || !answer.birdWritten.isEmpty()) {
        Q_EMIT recordWritten(answer.clutchWritten, answer.birdWritten);
        if (!answer.clutchWritten.isEmpty())
            RecordChanges::instance()->clutchWritten(answer.clutchWritten);
        if (!answer.birdWritten.isEmpty())
            RecordChanges::instance()->birdWritten(answer.birdWritten);
    }
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    QList<std::pair<QByteArray, QByteArray>> headers{
        {"Content-Type", answer.type},
        {"Content-Length", QByteArray::number(answer.body.size())},
        {"Cache-Control", "no-store"},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; "
                                    "form-action 'self'; base-uri 'none'; frame-ancestors 'none'"},
        // One request a connection: the guard's count then stands for one request.
        {"Connection", "close"}};
    headers += answer.headers;
    for (const auto& [key, value] : headers)
        out += key + ": " + value + "\r\n";
    out += "\r\n" + answer.body;
    socket->write(out);
    socket->disconnectFromHost();
}

void PhoneServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(QHttpServerResponder::StatusCode::NotFound);
}

bool PhoneServer::KeptAgenda::current(const QDate& today) const
{
    return today == day && changes == db::Connection::changesMade() && age.isValid() && age.elapsed() <= 30000;
}

void PhoneServer::KeptAgenda::read(const db::ConnectionPtr& c, const AgendaTasks::Request& r)
{
    result = AgendaTasks::compute(c, r);
    request = r;
    day = r.today;
    changes = db::Connection::changesMade();
    age.start();
    feed.clear();
}

PhoneServer::Answer PhoneServer::route(const Incoming& in)
{
    const db::ConnectionPtr c = workConnection();
    const QDate today = Clock::today();
    const bool homeCurrent = m_home.current(today);
    const bool calendarCurrent = m_calendar.current(today);
    const qint64 othersBefore = db::Connection::changesMade() - c->ownChanges();
    Answer a = serve(in, c);
    // When only this request wrote, and nothing the agenda shows but the
    // records it names, the kept agendas are brought up to date rather than read again.
    const qint64 changes = db::Connection::changesMade();
    if (!a.agendaKnown || changes - c->ownChanges() != othersBefore || Clock::today() != today)
        return a;
    for (auto [kept, wasCurrent] : {std::pair{&m_home, homeCurrent}, std::pair{&m_calendar, calendarCurrent}}) {
        if (!wasCurrent || kept->changes == changes)
            continue;
        try {
            if ((a.agendaClutch.isEmpty() && a.agendaBird.isEmpty())
                || AgendaTasks::update(c, kept->request, kept->result, a.agendaClutch, a.agendaBird)) {
                kept->changes = changes;
                if (!a.agendaClutch.isEmpty() || !a.agendaBird.isEmpty())
                    kept->feed.clear();
            }
        } catch (const db::Error& e) {
            // The write is done and answered: the agenda is read again when next asked for.
            qCWarning(lcNidoteca) << "Telemóvel: agenda" << e.description();
        }
    }
    return a;
}

PhoneServer::Answer PhoneServer::serve(const Incoming& in, const db::ConnectionPtr& c)
{
    if (!PeerAddress::allowed(in.peer, m_acceptLoopback))
        return Answer::text(403, tr("Acesso recusado."));
    const bool post = in.post;
    if (!post && !in.get)
        return Answer::text(405, tr("Pedido não permitido."));
    if (in.body.size() > MaxBody)
        return Answer::text(413, tr("Pedido grande demais."));

    const QByteArray& rawPath = in.path;
    if (rawPath.size() > 1024 || !rawPath.startsWith('/'))
        return Answer::text(414, tr("Endereço inválido."));
    PhoneRequest r;
    r.post = post;
    const QList<QByteArray> parts = rawPath.mid(1).split('/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty() && i == parts.size() - 1 && parts.size() == 1)
            break; // "/"
        const auto segment = utf8(QByteArray::fromPercentEncoding(parts[i]));
        if (!segment || segment->isEmpty() || *segment == QLatin1String(".") || *segment == QLatin1String("..")
            || segment->contains(QLatin1Char('/')) || segment->contains(QLatin1Char('\\')) || hasControl(*segment, false))
            return Answer::text(400, tr("Endereço inválido."));
        r.path << *segment;
    }
    const auto query = formFields(in.query);
    if (!query)
        return Answer::text(400, tr("Pedido inválido."));
    r.fields = *query;

    // The two doors that open without the cookie, each with its own one-time or read-only token.
    if (!post && r.path == QStringList{QStringLiteral("emparelhar")})
        return pairPhone(r, c);
    if (!post && r.path == QStringList{QStringLiteral("agenda.ics")})
        return calendar(r, c);

    const auto device = PhoneAccess::deviceOf(c, in.token);
    if (!device)
        return Answer::html(401, PhonePages::notPaired());
    r.device = *device;
    const QDateTime now = Clock::now();
    bool touched = false;
    if (!device->lastUse.isValid() || device->lastUse.secsTo(now) >= 60) {
        PhoneAccess::touch(c, device->id, now);
        touched = true;
    }

    if (post) {
        const auto form = formFields(in.body);
        if (!form)
            return Answer::text(400, tr("Pedido inválido."));
        r.fields = *form;
        if (!PhoneAccess::sameSecret(r.fields.value(QStringLiteral("csrf")), device->antiForgery))
            return Answer::html(403, PhonePages::refusal(tr("Pedido recusado"),
                                                         tr("O pedido não veio de uma página deste programa; nada foi "
                                                            "gravado."),
                                                         QStringLiteral("/")));
        if (!PhoneAccess::isRequestId(r.fields.value(QStringLiteral("pedido"))))
            return Answer::text(400, tr("Pedido sem identificador; nada foi gravado."));
        Answer written = write(r, c);
        written.devicesChanged = touched;
        return written;
    }

    Answer page = read(r, c);
    page.devicesChanged = touched;
    page.agendaKnown = true;
    return page;
}

PhoneServer::Answer PhoneServer::read(const PhoneRequest& r, const db::ConnectionPtr& c)
{
    const auto& device = r.device;
    const QString first = r.path.value(0);
    if (r.path.isEmpty()) {
        const QDate today = Clock::today();
        if (!m_home.current(today))
            m_home.read(c, {today, today, today});
        return Answer::html(200, PhonePages::home(m_home.result.tasks, m_home.result.notes,
                                                  EggLineEdits::awaiting(c, 20), device.antiForgery));
    }
    if (r.path == QStringList{QStringLiteral("pendentes")})
        return Answer::html(200, PhonePages::awaiting(EggLineEdits::awaiting(c, 200)));
    if (r.path == QStringList{QStringLiteral("procurar")}) {
        const QString text = r.fields.value(QStringLiteral("q")).left(100);
        return Answer::html(200, PhonePages::search(text, BirdSheet::search(c, text, 30)));
    }
    if (r.path.size() == 2 && first == QLatin1String("ninhada")) {
        const auto clutch = EggLineEdits::read(c, r.path.at(1));
        if (!clutch)
            return Answer::html(404, PhonePages::refusal(tr("Ninhada"), tr("Essa ninhada não existe."), QStringLiteral("/")));
        return Answer::html(200, PhonePages::clutch(*clutch, EggLineEdits::states(c), device.antiForgery));
    }
    if (r.path.size() == 2 && first == QLatin1String("ave")) {
        const auto bird = BirdSheet::read(c, r.path.at(1));
        if (!bird)
            return Answer::html(404, PhonePages::refusal(tr("Ave"), tr("Essa ave não está no plantel."), QStringLiteral("/")));
        return Answer::html(200, PhonePages::bird(*bird, device.antiForgery));
    }
    return Answer::html(404, PhonePages::refusal(tr("Página"), tr("Essa página não existe."), QStringLiteral("/")));
}

PhoneServer::Answer PhoneServer::pairPhone(const PhoneRequest& r, const db::ConnectionPtr& c)
{
    const QString code = r.fields.value(QStringLiteral("codigo")).left(64);
    const QDateTime now = Clock::now();
    PairingCodes::Answer taken;
    {
        std::lock_guard<std::mutex> guard(m_codesLock);
        taken = m_codes.take(code, now);
    }
    switch (taken) {
    case PairingCodes::Answer::Paired:
        break;
    case PairingCodes::Answer::Throttled:
        return Answer::html(429, PhonePages::notPaired());
    case PairingCodes::Answer::Unknown:
    case PairingCodes::Answer::Expired:
    case PairingCodes::Answer::Used:
        return Answer::html(401, PhonePages::notPaired());
    }
    const PhoneAccess::NewDevice made =
        PhoneAccess::pair(c, tr("Telemóvel emparelhado em %1").arg(Regional::dateTime(now)), now);
    Answer a = Answer::html(200, PhonePages::paired());
    a.devicesChanged = true;
    a.headers.append({"Set-Cookie", CookieName + '=' + made.token.toLatin1()
                                        + "; Path=/; Max-Age=315360000; HttpOnly; SameSite=Strict"});
    return a;
}

PhoneServer::Answer PhoneServer::calendar(const PhoneRequest& r, const db::ConnectionPtr& c)
{
    if (!PhoneAccess::isCalendarToken(c, r.fields.value(QStringLiteral("t"))))
        return Answer::html(401, PhonePages::notPaired());
    // The overdue days and the next two months: what a phone's calendar shows ahead.
    const QDate today = Clock::today();
    // A calendar polls: while nothing changed, the feed built before is served again.
    if (!m_calendar.current(today))
        m_calendar.read(c, {today, today.addDays(60), today});
    if (m_calendar.feed.isEmpty())
        m_calendar.feed = AgendaCalendar::ics(m_calendar.result.tasks, &m_calendar.events);
    Answer a{200, m_calendar.feed, "text/calendar; charset=utf-8", {}, false, {}, {}, false, {}, {}};
    a.agendaKnown = true;
    return a;
}

PhoneServer::Answer PhoneServer::write(const PhoneRequest& r, const db::ConnectionPtr& c)
{
    const QString requestId = r.fields.value(QStringLiteral("pedido"));
    const QString kind = r.path.value(0);
    QString clutch;
    QString bird;
    QString back = QStringLiteral("/");
    // What the write answers, kept under its request id: "303 <where>" or "409 <back>\n<refusal>".
    QString answer;
    // A new or changed egg touches its clutch's tasks, a card its bird's; a
    // chick copied to the stock or a dose is left to a whole reading.
    bool agendaKnown = false;

    db::UnitOfWork work(c);
    if (const auto earlier = PhoneAccess::recall(c, requestId)) {
        answer = *earlier;
    } else {
        QString refusal;
        QString next;
        if (kind == QLatin1String("ninhada") && r.path.size() >= 3 && r.path.at(2) == QLatin1String("ovo")) {
            clutch = r.path.at(1);
            back = PhonePages::clutchPath(clutch);
            if (r.path.size() == 3) {
                const QDate laid = formDate(r.fields.value(QStringLiteral("postura")));
                const auto outcome = EggLineEdits::addEgg(c, clutch, laid);
                refusal = outcome.refusal;
                next = back + QStringLiteral("#ovo-") + QString::number(outcome.egg);
                agendaKnown = true;
            } else {
                bool numeric = false;
                const int egg = r.path.at(3).toInt(&numeric);
                if (!numeric || egg <= 0 || r.path.size() > 5
                    || (r.path.size() == 5 && r.path.at(4) != QLatin1String("copiar")))
                    return Answer::html(404, PhonePages::refusal(tr("Página"), tr("Essa página não existe."), back));
                next = back + QStringLiteral("#ovo-") + QString::number(egg);
                if (r.path.size() == 4) {
                    agendaKnown = true;
                    const QString hatchedText = r.fields.value(QStringLiteral("eclosao"));
                    const QDate hatched = formDate(hatchedText);
                    if (!hatchedText.trimmed().isEmpty() && !hatched.isValid()) {
                        refusal = QStringLiteral("Formato da Data Errado!");
                    } else {
                        const EggLineEdits::Change change{r.fields.value(QStringLiteral("estado")), hatched,
                                                          r.fields.value(QStringLiteral("anilha")),
                                                          r.fields.value(QStringLiteral("identificacao"))};
                        refusal = EggLineEdits::changeEgg(c, clutch, egg,
                                                          r.fields.value(QStringLiteral("versao")), change)
                                      .refusal;
                    }
                } else {
                    refusal = EggLineEdits::copyRefusal(c, clutch, egg);
                    if (refusal.isEmpty()) {
                        try {
                            ChickCopy::copy(c, clutch, egg);
                        } catch (const db::Error& e) {
                            refusal = QStringLiteral("ERRO:-> ") + e.description();
                        }
                    }
                }
            }
        } else if (kind == QLatin1String("dose") && r.path.size() == 2) {
            // A dose ticked on "Hoje": the plan's next dose, given today, unless
            // the page showed another one (it was given meanwhile).
            next = QStringLiteral("/");
            bool numeric = false;
            const qint64 planId = r.path.at(1).toLongLong(&numeric);
            const auto plan = numeric ? Treatments::find(c, QString::number(planId)) : std::nullopt;
            if (!plan) {
                refusal = tr("Esse plano de tratamento não existe.");
            } else if (int(Treatments::given(c, plan->id).size()) + 1
                       != r.fields.value(QStringLiteral("dose")).toInt()) {
                refusal = tr("A dose %1 do plano \"%2\" já não é a seguinte; nada foi gravado.")
                              .arg(r.fields.value(QStringLiteral("dose")), plan->name);
            } else {
                try {
                    Treatments::giveDose(c, *plan, Clock::today());
                } catch (const db::Error& e) {
                    refusal = e.description();
                }
            }
        } else if (kind == QLatin1String("ave") && r.path.size() == 2) {
            bird = r.path.at(1);
            back = PhonePages::birdPath(bird);
            next = back;
            agendaKnown = true;
            std::array<QVariant, 6> weights;
            for (int i = 0; i < 6 && refusal.isEmpty(); ++i) {
                QString text = r.fields.value(QStringLiteral("peso%1").arg(i + 1)).trimmed();
                text.replace(QLatin1Char(','), QLatin1Char('.'));
                if (text.isEmpty())
                    continue;
                bool ok = false;
                const double grams = text.toDouble(&ok);
                if (!ok || !(grams > 0) || grams > 100000)
                    refusal = tr("O peso \"%1\" não é um número de gramas.").arg(r.fields.value(QStringLiteral("peso%1").arg(i + 1)));
                else
                    weights[size_t(i)] = grams;
            }
            if (refusal.isEmpty())
                refusal = BirdSheet::write(c, bird, r.fields.value(QStringLiteral("versao")), weights,
                                           r.fields.value(QStringLiteral("saude")));
        } else {
            return Answer::html(404, PhonePages::refusal(tr("Página"), tr("Essa página não existe."), back));
        }
        answer = refusal.isEmpty() ? QStringLiteral("303 ") + next
                                   : QStringLiteral("409 ") + back + QLatin1Char('\n') + refusal;
        PhoneAccess::remember(c, requestId, r.device.id, answer, Clock::now());
    }
    work.commit();

    if (answer.startsWith(QLatin1String("303 "))) {
        Answer done = Answer::seeOther(answer.mid(4));
        done.clutchWritten = clutch;
        done.birdWritten = bird;
        done.agendaKnown = agendaKnown;
        done.agendaClutch = clutch;
        done.agendaBird = bird;
        return done;
    }
    const QString rest = answer.mid(4);
    const qsizetype newline = rest.indexOf(QLatin1Char('\n'));
    Answer refused = Answer::html(409, PhonePages::refusal(tr("Não gravado"), rest.mid(newline + 1), rest.left(newline)));
    refused.agendaKnown = agendaKnown;
    refused.agendaClutch = clutch;
    refused.agendaBird = bird;
    return refused;
}
