// The floor under the program's start: a bare Qt Widgets program that maps
// one main window, titled as the program's is so that the start-up timing
// (startup-installed.sh) finds it the same way, and nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Nidoteca"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
