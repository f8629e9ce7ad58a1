// nidoteca-admin: creates, fills and checks Nidoteca databases, and prints
// report templates, from the command line.
#include "admin/AdminCommands.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // Printing needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return AdminCommands::run(app.arguments());
}
