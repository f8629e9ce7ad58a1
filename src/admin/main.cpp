// nidoteca-admin: creates, fills and checks Nidoteca databases from the command line.
#include "AdminCommands.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return AdminCommands::run(app.arguments());
}
