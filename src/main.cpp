#include "core/Inicio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Inicio::Main();
    const int code = app.exec();
    // The window has gone; what remains (the backup) no longer holds it up.
    Inicio::End();
    return code;
}
