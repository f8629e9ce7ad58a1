// How long the phone's pages take on a large aviary, and how the server holds
// four phones writing at once.
//
//   PhoneBench [DATABASE]
//
// The database is DATABASE or $NIDOTECA_BENCH_DB, reused when it exists and
// else written there first (as "nidoteca-admin demo --birds 100000 --seasons
// 10"); without either, a demo aviary is written to a temporary folder. It is
// upgraded to this program's schema first, and the benchmark's writes stay in it.
//
// 1. Each page, one phone at a time: the time from the request sent to the
//    answer read on 127.0.0.1 (server time plus the loopback's), beside the
//    raw time of the data functions it calls. Target: each within 50 ms.
//    "Hoje" and the calendar twice: asked for again (kept from the request
//    before), and after a new egg written from the phone (the kept agenda
//    brought up to date, the feed built again from its kept events).
// 2. Four phones making 200 requests each at once (pages, new eggs, and every
//    new egg's request sent twice): every request answered, each egg written
//    once, and the longest the server's event loop went without turning.
//    Target: never above 50 ms.
#include "BenchTable.h"
#include "DemoDatabase.h"
#include "agenda/data/AgendaCalendar.h"
#include "agenda/data/AgendaTasks.h"
#include "breeding/data/EggLineEdits.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/RegionalFormats.h"
#include "phone/server/PhoneServer.h"
#include "stock/data/BirdSheet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const char* const kUsage =
    "Usage: PhoneBench [DATABASE]\n"
    "How long the phone's pages take on a large aviary, and four phones writing at once.\n"
    "DATABASE, or $NIDOTECA_BENCH_DB, names a demo aviary to reuse (written there\n"
    "first when missing, as \"nidoteca-admin demo --birds 100000 --seasons 10\" would);\n"
    "without either, one is written to a temporary folder and removed at the end.\n";

constexpr int kRuns = 15;
constexpr int kPhones = 4;
constexpr int kRequestsEach = 200;
constexpr double kTarget = 50.0;

struct Answer {
    int status = 0; // 0: no answer
    QByteArray head;
    QByteArray body;
};

// One request on 127.0.0.1, its answer read until the server closes; ten seconds at most.
Answer http(quint16 port, const QByteArray& request)
{
    Answer out;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return out;
    timeval limit{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return out;
    }
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
    QByteArray all;
    char buffer[16384];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0 && all.size() < 64 * 1024 * 1024;)
        all.append(buffer, n);
    ::close(fd);
    const qsizetype end = all.indexOf("\r\n\r\n");
    if (all.startsWith("HTTP/1.1 ") && end > 0) {
        out.status = all.mid(9, 3).toInt();
        out.head = all.left(end);
        out.body = all.mid(end + 4);
    }
    return out;
}

QByteArray get(const QByteArray& path, const QByteArray& cookie)
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie + "\r\n\r\n";
}

QByteArray post(const QByteArray& path, const QByteArray& cookie, const QByteArray& form)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie
        + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(form.size())
        + "\r\n\r\n" + form;
}

// Runs the clients on threads of their own while this thread turns the server's
// event loop; returns the longest the loop went without turning, in ms.
double whileServing(const std::vector<std::function<void()>>& clients)
{
    std::atomic<int> running{int(clients.size())};
    std::vector<std::thread> threads;
    for (const auto& client : clients)
        threads.emplace_back([&running, client] {
            client();
            --running;
        });
    QElapsedTimer beat;
    beat.start();
    double longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, beat.nsecsElapsed() / 1e6);
        beat.restart();
    });
    ticker.start(2);
    QEventLoop loop;
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (running == 0)
            loop.quit();
    });
    done.start(5);
    loop.exec();
    for (auto& t : threads)
        t.join();
    return longest;
}

struct Figures {
    std::vector<double> ms;
    double median() { std::sort(ms.begin(), ms.end()); return ms.empty() ? 0 : ms[ms.size() / 2]; }
    double worst() { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

double rawMs(const std::function<void()>& run)
{
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

QByteArray field(const QByteArray& page, const QByteArray& name)
{
    const qsizetype at = page.indexOf("name=\"" + name + "\" value=\"");
    if (at < 0)
        return {};
    const qsizetype from = at + name.size() + 15;
    return page.mid(from, page.indexOf('"', from) - from);
}

QByteArray requestId(int phone, int n, const char* kind)
{
    return QStringLiteral("bench-%1-%2-%3-%4").arg(QLatin1String(kind)).arg(phone).arg(n).arg(QCoreApplication::applicationPid()).toLatin1();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = BenchSupport::arguments(argc, argv, kUsage);
    ControlPanel_Functions::SetRegionalFormats();
    BenchSupport::DemoDatabase demo(args.value(0));
    DbConnection::Open(demo.info());
    const db::ConnectionPtr c = DbConnection::get();
    // The breeder at work in the middle of the aviary's latest season, unless the clock is set.
    if (qEnvironmentVariableIsEmpty("NIDOTECA_TODAY"))
        qputenv("NIDOTECA_TODAY", c->scalar(QStringLiteral("SELECT MAX(Ano) FROM Criações")).toString().toLatin1() + "-06-15");

    PhoneServer server(c);
    if (!server.start(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "the server did not start: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const quint16 port = server.port();
    const QUrl pairing(server.pairingUrl());
    QByteArray cookie;
    whileServing({[&] {
        const Answer a = http(port, get((pairing.path() + QLatin1Char('?') + pairing.query()).toLatin1(), {}));
        const qsizetype at = a.head.indexOf("Set-Cookie: ");
        cookie = a.head.mid(at + 12, a.head.indexOf(';', at) - at - 12);
    }});
    if (cookie.isEmpty()) {
        std::fprintf(stderr, "pairing failed\n");
        return 1;
    }

    // What the pages show: the clutch with the most eggs of the last season,
    // a bird of the stock, a cage and an identification's start to search for.
    const auto big = c->rows(QStringLiteral("SELECT Criações_Lin.Ninhada, Count(*) AS n FROM Criações_Lin INNER JOIN Criações "
                                            "ON Criações.Ninhada = Criações_Lin.Ninhada WHERE Criações.Ano = ? "
                                            "GROUP BY Criações_Lin.Ninhada ORDER BY n DESC LIMIT %1").arg(kPhones + 1),
                             {QString::number(Clock::currentYear())});
    const auto birds = c->rows(QStringLiteral("SELECT Identificação, Gaiola FROM Passaros WHERE Gaiola IS NOT NULL LIMIT 1"));
    if (big.size() < size_t(kPhones + 1) || birds.empty()) {
        std::fprintf(stderr, "the aviary has too few clutches of this year or birds in cages\n");
        return 1;
    }
    const QString clutch = big.front().at(0).toString();
    const QString bird = birds.front().at(0).toString();
    const QString cage = birds.front().at(1).toString();
    const QByteArray clutchPath = "/ninhada/" + QUrl::toPercentEncoding(clutch);
    const QByteArray birdPath = "/ave/" + QUrl::toPercentEncoding(bird);
    std::printf("aviary: %s\n%lld birds in stock, %lld egg lines, %lld clutches; clutch %s (%d eggs), bird %s\n\n",
                qPrintable(demo.path()), c->scalar(QStringLiteral("SELECT Count(*) FROM Passaros")).toLongLong(),
                c->scalar(QStringLiteral("SELECT Count(*) FROM Criações_Lin")).toLongLong(),
                c->scalar(QStringLiteral("SELECT Count(*) FROM Criações")).toLongLong(), qPrintable(clutch),
                big.front().at(1).toInt(), qPrintable(bird));

    // 1. One phone, page by page.
    QByteArray clutchPage;
    whileServing({[&] { clutchPage = http(port, get(clutchPath, cookie)).body; }});
    const QByteArray csrf = field(clutchPage, "csrf");
    const QDate today = Clock::today();
    struct Page {
        const char* name;
        std::function<QByteArray(int run)> request;
        std::function<void()> raw;
        // Sent before each measured request, not measured.
        std::function<QByteArray(int run)> before = {};
    };
    const auto newEgg = [&](int run) {
        return post(clutchPath + "/ovo", cookie,
                    "csrf=" + csrf + "&pedido=" + requestId(0, run, "before") + "&postura=" + today.toString(Qt::ISODate).toLatin1());
    };
    const QByteArray calendarPath =
        QUrl(server.calendarUrl()).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toLatin1();
    const std::vector<Page> pages{
        {"Hoje (/), again", [&](int) { return get("/", cookie); },
         [&] { AgendaTasks::compute(c, {today, today, today}); EggLineEdits::awaiting(c, 20); }},
        {"Hoje (/), after a write", [&](int) { return get("/", cookie); },
         [&] { AgendaTasks::compute(c, {today, today, today}); EggLineEdits::awaiting(c, 20); }, newEgg},
        {"ninhada", [&](int) { return get(clutchPath, cookie); },
         [&] { EggLineEdits::read(c, clutch); EggLineEdits::states(c); }},
        {"ave", [&](int) { return get(birdPath, cookie); }, [&] { BirdSheet::read(c, bird); }},
        {"procurar (gaiola)", [&](int) { return get("/procurar?q=" + QUrl::toPercentEncoding(cage), cookie); },
         [&] { BirdSheet::search(c, cage, 30); }},
        {"procurar (identificação)",
         [&](int) { return get("/procurar?q=" + QUrl::toPercentEncoding(bird.left(6)), cookie); },
         [&] { BirdSheet::search(c, bird.left(6), 30); }},
        {"ovos por saber", [&](int) { return get("/pendentes", cookie); }, [&] { EggLineEdits::awaiting(c, 200); }},
        {"agenda.ics", [&](int) { return get(calendarPath, {}); },
         [&] { AgendaCalendar::ics(AgendaTasks::compute(c, {today, today.addDays(60), today}).tasks); }},
        {"agenda.ics, after a write", [&](int) { return get(calendarPath, {}); },
         [&] { AgendaCalendar::ics(AgendaTasks::compute(c, {today, today.addDays(60), today}).tasks); }, newEgg},
        {"novo ovo (POST)",
         [&](int run) {
             return post(clutchPath + "/ovo", cookie,
                         "csrf=" + csrf + "&pedido=" + requestId(0, run, "page") + "&postura=" + today.toString(Qt::ISODate).toLatin1());
         },
         {}},
    };
    std::printf("%-26s %10s %10s %10s  %s\n", "page (one phone)", "median ms", "worst ms", "raw ms", "");
    bool pagesOk = true;
    for (const Page& p : pages) {
        Figures f;
        int failures = 0;
        for (int run = 0; run < kRuns; ++run) {
            if (p.before) {
                const QByteArray first = p.before(run);
                whileServing({[&] { http(port, first); }});
            }
            const QByteArray request = p.request(run);
            QElapsedTimer t;
            Answer a;
            whileServing({[&] {
                t.start();
                a = http(port, request);
                f.ms.push_back(t.nsecsElapsed() / 1e6);
            }});
            if (a.status != 200 && a.status != 303)
                ++failures;
        }
        const double raw = p.raw ? rawMs(p.raw) : 0;
        const double median = f.median();
        pagesOk = pagesOk && median <= kTarget && failures == 0;
        BenchSupport::tableLimit(QByteArray("phone page: ") + p.name, median, "ms", kTarget,
                                 p.raw ? QStringLiteral("%1 ms data").arg(raw, 0, 'f', 1) : QString());
        std::printf("%-26s %10.1f %10.1f %10s  %s%s\n", p.name, median, f.worst(),
                    p.raw ? qPrintable(QString::number(raw, 'f', 1)) : "-", median <= kTarget ? "ok" : "OVER 50 ms",
                    failures ? qPrintable(QStringLiteral(", %1 failed").arg(failures)) : "");
    }

    // 2. Four phones at once, each on a clutch of its own.
    std::vector<QByteArray> clutchPaths;
    std::vector<int> eggsBefore;
    for (int phone = 0; phone < kPhones; ++phone) {
        const QString number = big.at(size_t(phone + 1)).at(0).toString();
        clutchPaths.push_back("/ninhada/" + QUrl::toPercentEncoding(number));
        eggsBefore.push_back(c->scalar(QStringLiteral("SELECT Count(*) FROM Criações_Lin WHERE Ninhada = ?"), {number}).toInt());
    }
    std::mutex lock;
    Figures all;
    int unanswered = 0, refused = 0;
    std::vector<int> eggsPosted(kPhones, 0);
    std::vector<std::function<void()>> phones;
    for (int phone = 0; phone < kPhones; ++phone) {
        phones.emplace_back([&, phone] {
            QByteArray last;
            for (int n = 0; n < kRequestsEach; ++n) {
                QByteArray request;
                switch (n % 4) {
                case 0: // a new egg...
                    last = post(clutchPaths[size_t(phone)] + "/ovo", cookie,
                                "csrf=" + csrf + "&pedido=" + requestId(phone, n, "load") + "&postura="
                                    + today.toString(Qt::ISODate).toLatin1());
                    request = last;
                    break;
                case 1: // ...its answer lost, and the request sent again
                    request = last;
                    break;
                case 2:
                    request = get(clutchPaths[size_t(phone)], cookie);
                    break;
                default:
                    request = get(n % 8 == 3 ? QByteArray("/") : birdPath, cookie);
                }
                QElapsedTimer t;
                t.start();
                const Answer a = http(port, request);
                const double ms = t.nsecsElapsed() / 1e6;
                std::lock_guard<std::mutex> guard(lock);
                all.ms.push_back(ms);
                if (a.status == 0)
                    ++unanswered;
                else if (a.status != 200 && a.status != 303)
                    ++refused;
                if (n % 4 == 0 && a.status == 303)
                    ++eggsPosted[size_t(phone)];
            }
        });
    }
    QElapsedTimer wall;
    wall.start();
    const double longestTurn = whileServing(phones);
    const double seconds = wall.nsecsElapsed() / 1e9;
    int wrong = 0;
    for (int phone = 0; phone < kPhones; ++phone) {
        const QString number = big.at(size_t(phone + 1)).at(0).toString();
        const int now = c->scalar(QStringLiteral("SELECT Count(*) FROM Criações_Lin WHERE Ninhada = ?"), {number}).toInt();
        if (now - eggsBefore[size_t(phone)] != kRequestsEach / 4)
            ++wrong;
    }
    std::printf("\n%d phones x %d requests at once, in %.1f s: %zu answered, %d unanswered, %d refused\n", kPhones,
                kRequestsEach, seconds, all.ms.size() - size_t(unanswered), unanswered, refused);
    std::printf("  each request: median %.1f ms, worst %.1f ms (at the phone)\n", all.median(), all.worst());
    std::printf("  new eggs: %d written on each clutch for %d sent twice each; clutches with another count: %d\n",
                kRequestsEach / 4, kRequestsEach / 4, wrong);
    BenchSupport::tableLimit("phone: 4 phones at once, the event loop's longest turn", longestTurn, "ms", kTarget);
    std::printf("  the server's event loop went at most %.1f ms without turning: %s\n", longestTurn,
                longestTurn <= kTarget ? "ok" : "OVER 50 ms");
    server.stop();
    return pagesOk && unanswered == 0 && refused == 0 && wrong == 0 && longestTurn <= kTarget ? 0 : 1;
}
