#include "phone/server/PhoneService.h"

#include "core/data/DbConnection.h"
#include "phone/server/PhoneServer.h"
#include "core/data/PhoneSettings.h"

#include <QCoreApplication>
#include <QPointer>

namespace PhoneService {

namespace {
QPointer<PhoneServer> theServer;
}

PhoneServer* server()
{
    // Phones write: never to a database that is not open, or is only read.
    if (!theServer && (!DbConnection::IsOpen() || !DbConnection::ReadOnlyCause().isEmpty()))
        return nullptr;
    if (!theServer) {
        theServer = new PhoneServer(DbConnection::get(), QCoreApplication::instance());
        theServer->setAcceptLoopback(PhoneSettings::acceptLoopback());
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { shutDown(); });
    }
    return theServer;
}

void shutDown()
{
    if (!theServer)
        return;
    theServer->stop();
    delete theServer;
}

}
