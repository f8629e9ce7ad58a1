#include "admin/ServeCommand.h"

#include "admin/AdminIo.h"
#include "admin/WritableDatabase.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/SettingsStore.h"
#include "phone/server/PhoneServer.h"
#include "core/data/PhoneSettings.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

using AdminIo::err;
using AdminIo::out;

namespace ServeCommand {

namespace {
volatile std::sig_atomic_t stopAsked = 0;
void askStop(int)
{
    stopAsked = 1;
}
}

int run(const QStringList& given)
{
    QStringList args = given;
    int port = PhoneSettings::port();
    QString address;
    if (!AdminIo::takeNumber(args, QStringLiteral("--port"), port, 1, 65535)
        || !AdminIo::takeValue(args, QStringLiteral("--address"), address))
        return AdminIo::BadUsage;
    const bool pair = args.removeAll(QStringLiteral("--pair")) > 0;
    if (!AdminIo::isFileArgument(args))
        return AdminIo::BadUsage;
    QHostAddress host(QHostAddress::Any);
    if (!address.isEmpty() && !host.setAddress(address)) {
        err() << QCoreApplication::translate("ServeCommand", "Endereço inválido: %1").arg(address) << "\n";
        return AdminIo::BadUsage;
    }
    auto c = WritableDatabase::open(args.first());
    SchemaUpgrade::upgrade(c, SettingsStore::BackupsToKeep());

    PhoneServer server(c);
    server.setAcceptLoopback(PhoneSettings::acceptLoopback());
    if (!server.start(host, quint16(port))) {
        err() << QCoreApplication::translate("ServeCommand", "Não foi possível escutar na porta %1: %2")
                     .arg(port)
                     .arg(server.errorString())
              << "\n";
        return 1;
    }
    out() << QCoreApplication::translate("ServeCommand", "Endereço: %1").arg(server.baseUrl()) << "\n";
    if (pair)
        out() << QCoreApplication::translate("ServeCommand", "Emparelhar: %1").arg(server.pairingUrl()) << "\n";
    out() << QCoreApplication::translate("ServeCommand", "Calendário: %1").arg(server.calendarUrl()) << "\n";
    out().flush();

    std::signal(SIGINT, askStop);
    std::signal(SIGTERM, askStop);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (stopAsked)
            QCoreApplication::quit();
    });
    poll.start(100);
    QCoreApplication::exec();
    server.stop();
    return 0;
}

}
