#include "core/Inicio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Inicio::Main();
    return app.exec();
}
