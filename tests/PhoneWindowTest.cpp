// "Telemóvel no aviário": the window starts the server, its QR pairs a phone
// (requests on 127.0.0.1 only), "Esquecer" shuts the phone out at once, the
// server outlives the window and stops with the program; and the two rules
// the server applies to every peer and every pairing code, by table.
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "app/frmMDI.h"
#include "breeding/SelectionBox.h"
#include "breeding/frmCriacoes.h"
#include "core/grid/DataGrid.h"
#include "stock/frmBI.h"
#include "phone/server/PhoneServer.h"
#include "phone/server/PhoneService.h"
#include "phone/frmTelemovel.h"
#include "phone/data/PairingCodes.h"
#include "phone/data/PeerAddress.h"
#include "core/data/PhoneSettings.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <QtTest>

using namespace ScreenDriver;

Q_DECLARE_METATYPE(PairingCodes::Answer)

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct Reply {
    int status = 0; // 0: no answer (nothing listening)
    QByteArray cookie;
};

// One GET on 127.0.0.1, whatever host the address names; five seconds at most.
Reply send(quint16 port, const QString& pathAndQuery, const QByteArray& cookie, const QByteArray* form,
           QByteArray* body = nullptr);

Reply get(quint16 port, const QString& pathAndQuery, const QByteArray& cookie = {}, QByteArray* body = nullptr)
{
    return send(port, pathAndQuery, cookie, nullptr, body);
}

Reply send(quint16 port, const QString& pathAndQuery, const QByteArray& cookie, const QByteArray* form, QByteArray* body)
{
    QNetworkAccessManager manager;
    // Straight to the loopback address, whatever proxy the environment names.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery)));
    if (!cookie.isEmpty())
        request.setRawHeader("Cookie", cookie);
    request.setTransferTimeout(5000);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (form)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = form ? manager.post(request, *form) : manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(6000, &loop, &QEventLoop::quit);
    loop.exec();
    Reply out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.cookie = reply->rawHeader("Set-Cookie").split(';').value(0);
    if (body)
        *body = reply->readAll();
    reply->deleteLater();
    return out;
}

QString pathAndQuery(const QString& url)
{
    const QUrl u(url);
    return u.path() + QLatin1Char('?') + u.query();
}

} // namespace

class PhoneWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pairsAPhoneAndForgetsIt();
    void theRegisterShowsAnEggAddedFromThePhone();
    void theCardShowsWeightsFromThePhone();
    void peerAddresses_data();
    void peerAddresses();
    void pairingCodes_data();
    void pairingCodes();
};

void PhoneWindowTest::pairsAPhoneAndForgetsIt()
{
    TestSupport::AppFixture app;
    TestSupport::MessageRecorder messages;
    const quint16 port = freePort();
    quint16 stoppedPort = 0;
    {
        frmMDI mdi;
        mdi.resize(1200, 860);
        showActive(&mdi);
        QAction* item = mdi.menuBar()->findChild<QAction*>(QStringLiteral("mnuAvTelemovel"));
        QVERIFY(item && item->isVisible());
        item->trigger();
        auto* window = qobject_cast<frmTelemovel*>(mdi.FindChild(QStringLiteral("frmTelemovel")));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Telemóvel no aviário"));
        auto* start = window->findChild<QPushButton*>(QStringLiteral("cmdIniciar"));
        auto* forget = window->findChild<QPushButton*>(QStringLiteral("cmdEsquecer"));
        auto* phones = window->findChild<QTableWidget*>(QStringLiteral("lstTelemoveis"));
        auto* pairing = window->findChild<QLineEdit*>(QStringLiteral("txtEmparelhar"));
        // Off until asked.
        QVERIFY(start->isEnabled());
        QVERIFY(pairing->text().isEmpty());
        QCOMPARE(get(port, QStringLiteral("/")).status, 0);

        window->findChild<QSpinBox*>(QStringLiteral("txtPorta"))->setValue(port);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!start->isEnabled());
        QVERIFY2(window->findChild<QLineEdit*>(QStringLiteral("txtEndereco"))->text().endsWith(QStringLiteral(":%1").arg(port)),
                 qPrintable(window->findChild<QLineEdit*>(QStringLiteral("txtEndereco"))->text()));
        const QString url = pairing->text();
        QVERIFY2(url.contains(QStringLiteral("/emparelhar?codigo=")), qPrintable(url));

        // The QR holds the pairing address.
        const QString png = app.root() + QStringLiteral("/qr.png");
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("imgQR"))->pixmap().scaled(440, 440).save(png));
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--xml"), QStringLiteral("-q"), png});
        QVERIFY(zbar.waitForFinished(30000));
        QXmlStreamReader xml(zbar.readAllStandardOutput());
        QString read;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("data"))
                read = xml.readElementText();
        }
        QCOMPARE(read, url);

        // The cage cards' QR opens the pages at the address the window shows.
        auto* cards = window->findChild<QCheckBox*>(QStringLiteral("chkCartoes"));
        QVERIFY(!cards->isChecked() && !PhoneSettings::cardsHoldAddress());
        QTest::mouseClick(cards, Qt::LeftButton, {}, QPoint(8, cards->height() / 2));
        QVERIFY(PhoneSettings::cardsHoldAddress());
        QCOMPARE(PhoneSettings::cardsBaseUrl(), window->findChild<QLineEdit*>(QStringLiteral("txtEndereco"))->text());

        QCOMPARE(phones->rowCount(), 0);
        QCOMPARE(get(port, QStringLiteral("/")).status, 401);
        const Reply paired = get(port, pathAndQuery(url));
        QCOMPARE(paired.status, 200);
        QVERIFY(paired.cookie.startsWith("nidoteca_telemovel="));
        QCOMPARE(get(port, QStringLiteral("/"), paired.cookie).status, 200);
        QCOMPARE(phones->rowCount(), 1);
        QVERIFY(!phones->item(0, 2)->text().isEmpty());

        // Forgotten: the same cookie is refused from the next request on.
        QVERIFY(!forget->isEnabled());
        phones->selectRow(0);
        QVERIFY(forget->isEnabled());
        QTest::mouseClick(forget, Qt::LeftButton);
        QVERIFY(messages.lastText().contains(QStringLiteral("Esquecer o telemóvel")));
        QCOMPARE(phones->rowCount(), 0);
        QCOMPARE(get(port, QStringLiteral("/"), paired.cookie).status, 401);
        // A code pairs once.
        QCOMPARE(get(port, pathAndQuery(url)).status, 401);

        // The window closes, the server goes on; the program closes, it stops.
        window->parentWidget()->close();
        QCoreApplication::processEvents();
        QVERIFY(!mdi.FindChild(QStringLiteral("frmTelemovel")));
        QCOMPARE(get(port, QStringLiteral("/")).status, 401);
        QVERIFY(mdi.close());
        stoppedPort = port;
    }
    QCOMPARE(get(stoppedPort, QStringLiteral("/")).status, 0);
}

void PhoneWindowTest::theRegisterShowsAnEggAddedFromThePhone()
{
    // A day in the season, so that the register lists the clutches of this year.
    qputenv("NIDOTECA_TODAY", "2026-04-10");
    const auto today = qScopeGuard([] { qunsetenv("NIDOTECA_TODAY"); });
    TestSupport::AppFixture::Options options;
    options.demo = DemoData::Options{60, 1, 1};
    TestSupport::AppFixture app(options);
    const auto rows = app.db()->rows(QStringLiteral("SELECT Ninhada, Espécie, Ano, Fêmea, Macho FROM Criações "
                                                    "ORDER BY Data DESC, Ninhada DESC LIMIT 1"));
    QVERIFY(!rows.empty());
    const QStringList clutch{rows.front().at(0).toString(), rows.front().at(1).toString(), rows.front().at(2).toString(),
                             rows.front().at(3).toString(), rows.front().at(4).toString()};

    frmCriacoes window;
    showActive(&window);
    const char* boxes[] = {"cmbSpecies", "cmbAno", "cmbFemea", "cmbMacho", "cmbNinhada"};
    const int order[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i) {
        auto* box = window.findChild<SelectionBox*>(QString::fromLatin1(boxes[i]));
        // The entries the box's list shows when it is opened.
        box->showPopup();
        QStringList entries;
        for (int e = 0; e < box->count(); ++e)
            entries << box->itemText(e);
        box->hidePopup();
        const int at = entries.indexOf(clutch.at(order[i]));
        QVERIFY2(at >= 0, qPrintable(clutch.at(order[i]) + QStringLiteral(" in ") + entries.join(QLatin1Char(','))));
        box->setCurrentIndex(at);
        Q_EMIT box->activated(at);
    }
    // The lists' pop-ups have come and gone: the register is the active window again.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* grid = window.findChild<DataGrid*>(QStringLiteral("Grid"));
    const int eggs = int(app.db()->scalar(QStringLiteral("SELECT Count(*) FROM Criações_Lin WHERE Ninhada = ?"),
                                          {clutch.at(0)}).toInt());
    const int shown = ScreenDriver::shownRows(grid);
    QVERIFY(shown >= eggs);

    PhoneServer* server = PhoneService::server();
    const quint16 port = freePort();
    QVERIFY(server->start(QHostAddress::LocalHost, port));
    const Reply paired = get(port, pathAndQuery(server->pairingUrl()));
    QCOMPARE(paired.status, 200);
    QByteArray page;
    const QString path = QStringLiteral("/ninhada/") + QString::fromLatin1(QUrl::toPercentEncoding(clutch.at(0)));
    QCOMPARE(get(port, path, paired.cookie, &page).status, 200);
    const QRegularExpression csrf(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]+)\""));
    const QString antiForgery = csrf.match(QString::fromUtf8(page)).captured(1);
    QVERIFY(!antiForgery.isEmpty());
    const QByteArray form = "csrf=" + antiForgery.toLatin1() + "&pedido=0123456789abcdef0123&postura=" +
                            QByteArray("2026-04-10");
    QCOMPARE(send(port, path + QStringLiteral("/ovo"), paired.cookie, &form).status, 303);

    // The register lists the new egg without being asked.
    QCOMPARE(ScreenDriver::shownRows(grid), shown + 1);

    // A ring typed here while the phone rings the same egg: the later write,
    // here, is refused with a message, and the grid shows the phone's.
    const int ring = grid->column(QStringLiteral("Anilha")).index();
    typeInto(grid, 0, ring, QStringLiteral("MESA-1"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QVERIFY(grid->isDirty());
    QCOMPARE(get(port, path, paired.cookie, &page).status, 200);
    const QString form1 = QString::fromUtf8(page).section(QStringLiteral("id=\"alterar-1\""), 1).section(QStringLiteral("</form>"), 0, 0);
    const QString version = QRegularExpression(QStringLiteral("name=\"versao\" value=\"([^\"]*)\"")).match(form1).captured(1);
    const auto line = app.db()->rows(QStringLiteral("SELECT Coalesce(Estado, ''), Coalesce([Data de Eclosão], ''), "
                                                    "Coalesce(Identificação, '') FROM Criações_Lin WHERE Ninhada = ? AND Ovo = 1"),
                                     {clutch.at(0)});
    QVERIFY(!line.empty() && !version.isEmpty());
    const QByteArray change = "csrf=" + antiForgery.toLatin1() + "&pedido=0123456789abcdef0124&versao=" + version.toLatin1()
        + "&estado=" + QUrl::toPercentEncoding(line.front().at(0).toString())
        + "&eclosao=" + QUrl::toPercentEncoding(line.front().at(1).toString().left(10))
        + "&identificacao=" + QUrl::toPercentEncoding(line.front().at(2).toString()) + "&anilha=TEL-1";
    QCOMPARE(send(port, path + QStringLiteral("/ovo/1"), paired.cookie, &change).status, 303);
    TestSupport::MessageRecorder messages;
    // Written when the row is left, or the window closes.
    QVERIFY(grid->update());
    QVERIFY2(messages.lastText().contains(QStringLiteral("foi alterado no telemóvel")), qPrintable(messages.lastText()));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Anilha FROM Criações_Lin WHERE Ninhada = ? AND Ovo = 1"),
                              {clutch.at(0)}).toString(),
             QStringLiteral("TEL-1"));
    QTRY_COMPARE(grid->column(ring).cellText(grid->recordSet()->bookmark(0)), QStringLiteral("TEL-1"));

    // The phone writing another egg of the clutch stops nothing here.
    typeInto(grid, 0, ring, QStringLiteral("MESA-2"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    const QByteArray another = "csrf=" + antiForgery.toLatin1() + "&pedido=0123456789abcdef0125&postura=2026-04-10";
    QCOMPARE(send(port, path + QStringLiteral("/ovo"), paired.cookie, &another).status, 303);
    messages.clear();
    QVERIFY(grid->update());
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Anilha FROM Criações_Lin WHERE Ninhada = ? AND Ovo = 1"),
                              {clutch.at(0)}).toString(),
             QStringLiteral("MESA-2"));
    PhoneService::shutDown();
}

void PhoneWindowTest::theCardShowsWeightsFromThePhone()
{
    TestSupport::AppFixture::Options options;
    options.demo = DemoData::Options{40, 1, 1};
    TestSupport::AppFixture app(options);
    const QString bird = app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros WHERE Coalesce(Peso_1Semana, 0) <> 12.5 "
                                                         "ORDER BY Identificação LIMIT 1")).toString();
    QVERIFY(!bird.isEmpty());
    frmBI::showBird(bird, false);
    frmBI* card = frmBI::existing();
    QVERIFY(card && card->isVisible());
    auto* week = card->findChild<QLineEdit*>(QStringLiteral("Text14"));
    QVERIFY(week && week->text() != QStringLiteral("12.5"));

    PhoneServer* server = PhoneService::server();
    const quint16 port = freePort();
    QVERIFY(server->start(QHostAddress::LocalHost, port));
    const Reply paired = get(port, pathAndQuery(server->pairingUrl()));
    QByteArray page;
    const QString path = QStringLiteral("/ave/") + QString::fromLatin1(QUrl::toPercentEncoding(bird));
    QCOMPARE(get(port, path, paired.cookie, &page).status, 200);
    const auto value = [&](const char* name) {
        return QRegularExpression(QStringLiteral("name=\"%1\" value=\"([^\"]*)\"").arg(QLatin1String(name)))
            .match(QString::fromUtf8(page))
            .captured(1)
            .toLatin1();
    };
    const QByteArray form = "csrf=" + value("csrf") + "&versao=" + value("versao")
        + "&pedido=abcdefabcdefabcdef01&peso1=12%2C5&saude=Bom";
    QCOMPARE(send(port, path, paired.cookie, &form).status, 303);

    // The card shows what the phone wrote, without being asked.
    QCOMPARE(week->text(), QStringLiteral("12.5"));

    // A weight typed on the card while the phone writes the weights: the
    // card's write is refused with a message, and the phone's stays.
    week->setFocus();
    week->selectAll();
    typeText(week, QStringLiteral("13"));
    QCOMPARE(get(port, path, paired.cookie, &page).status, 200);
    const QByteArray second = "csrf=" + value("csrf") + "&versao=" + value("versao")
        + "&pedido=abcdefabcdefabcdef02&peso1=12.5&peso2=20&saude=Bom";
    QCOMPARE(send(port, path, paired.cookie, &second).status, 303);
    TestSupport::MessageRecorder messages;
    card->close();
    QVERIFY2(messages.texts().join(QLatin1Char('|')).contains(QStringLiteral("foram alterados no telemóvel")),
             qPrintable(messages.texts().join(QLatin1Char('|'))));
    const auto stored = app.db()->rows(QStringLiteral("SELECT Peso_1Semana, Peso_2Semanas FROM Passaros WHERE Identificação = ?"),
                                       {bird});
    QCOMPARE(stored.front().at(0).toDouble(), 12.5);
    QCOMPARE(stored.front().at(1).toDouble(), 20.0);
    PhoneService::shutDown();
    delete frmBI::existing();
}

void PhoneWindowTest::peerAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("acceptLoopback");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("loopback") << "127.0.0.1" << true << true;
    QTest::newRow("loopback elsewhere in 127/8") << "127.8.9.10" << true << true;
    QTest::newRow("loopback refused") << "127.0.0.1" << false << false;
    QTest::newRow("IPv6 loopback refused") << "::1" << false << false;
    QTest::newRow("IPv6 loopback") << "::1" << true << true;
    QTest::newRow("10/8") << "10.20.30.40" << false << true;
    QTest::newRow("172.16/12 low") << "172.16.0.1" << false << true;
    QTest::newRow("172.16/12 high") << "172.31.255.254" << false << true;
    QTest::newRow("just above 172.16/12") << "172.32.0.1" << false << false;
    QTest::newRow("just below 172.16/12") << "172.15.255.255" << false << false;
    QTest::newRow("192.168/16") << "192.168.1.20" << false << true;
    QTest::newRow("192.169") << "192.169.1.20" << false << false;
    QTest::newRow("link-local v4") << "169.254.7.8" << false << true;
    QTest::newRow("shared address space") << "100.64.0.1" << false << false;
    QTest::newRow("public v4") << "8.8.8.8" << true << false;
    QTest::newRow("unspecified") << "0.0.0.0" << true << false;
    QTest::newRow("link-local v6") << "fe80::1" << false << true;
    QTest::newRow("unique-local fd") << "fd12:3456::1" << false << true;
    QTest::newRow("unique-local fc") << "fc00::1" << false << true;
    QTest::newRow("public v6") << "2001:db8::1" << true << false;
    QTest::newRow("site-local fec0 (deprecated)") << "fec0::1" << true << false;
    QTest::newRow("mapped private v4") << "::ffff:192.168.0.9" << false << true;
    QTest::newRow("mapped public v4") << "::ffff:8.8.4.4" << true << false;
    QTest::newRow("mapped loopback refused") << "::ffff:127.0.0.1" << false << false;
}

void PhoneWindowTest::peerAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, acceptLoopback);
    QFETCH(bool, allowed);
    const QHostAddress peer(address);
    QVERIFY(!peer.isNull() || address == QLatin1String("0.0.0.0"));
    QCOMPARE(PeerAddress::allowed(peer, acceptLoopback), allowed);
}

void PhoneWindowTest::pairingCodes_data()
{
    // Each row: seconds after the code was issued, and a code to try first (wrong, or the right one).
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("wrongBefore");
    QTest::addColumn<bool>("usedBefore");
    QTest::addColumn<PairingCodes::Answer>("answer");
    QTest::newRow("at once") << 0 << 0 << false << PairingCodes::Answer::Paired;
    QTest::newRow("at five minutes") << 300 << 0 << false << PairingCodes::Answer::Paired;
    QTest::newRow("a second past") << 301 << 0 << false << PairingCodes::Answer::Expired;
    QTest::newRow("the next day") << 86400 << 0 << false << PairingCodes::Answer::Expired;
    QTest::newRow("used") << 10 << 0 << true << PairingCodes::Answer::Used;
    QTest::newRow("four wrong codes first") << 10 << 4 << false << PairingCodes::Answer::Paired;
    QTest::newRow("five wrong codes first") << 10 << 5 << false << PairingCodes::Answer::Throttled;
}

void PhoneWindowTest::pairingCodes()
{
    QFETCH(int, after);
    QFETCH(int, wrongBefore);
    QFETCH(bool, usedBefore);
    QFETCH(PairingCodes::Answer, answer);
    PairingCodes codes;
    const QDateTime issued(QDate(2026, 4, 10), QTime(10, 0));
    const QString code = codes.issue(issued);
    QCOMPARE(code.size(), 32);
    QVERIFY(codes.issue(issued) != code);
    for (int i = 0; i < wrongBefore; ++i)
        QCOMPARE(codes.take(QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0')), issued.addSecs(1)),
                 PairingCodes::Answer::Unknown);
    if (usedBefore)
        QCOMPARE(codes.take(code, issued.addSecs(1)), PairingCodes::Answer::Paired);
    QCOMPARE(codes.take(code, issued.addSecs(after)), answer);
    // The brake lets go a minute after the wrong codes.
    if (answer == PairingCodes::Answer::Throttled)
        QCOMPARE(codes.take(code, issued.addSecs(after + 61)), PairingCodes::Answer::Paired);
}

QTEST_MAIN(PhoneWindowTest)
#include "PhoneWindowTest.moc"
