#include "app/Inicio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Inicio::ChooseDisplay(argc, argv);
    QApplication app(argc, argv);
    if (const std::optional<int> answered = Inicio::Main(app.arguments().mid(1)))
        return *answered;
    const int code = app.exec();
    // The window has gone; what remains (the backup) no longer holds it up.
    Inicio::End();
    return code;
}
