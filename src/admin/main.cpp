// nidoteca-admin: creates, fills, checks, backs up and restores Nidoteca
// databases, and prints report templates, from the command line.
#include "admin/AdminCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // The help and the version need neither fonts nor a platform to print.
    if (argc == 2) {
        for (const char* answer : {"--help", "-h", "help", "--version"}) {
            if (qstrcmp(argv[1], answer) == 0) {
                QCoreApplication app(argc, argv);
                return AdminCommands::run(app.arguments());
            }
        }
    }
    // Printing needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // A file name the platform's decoding cannot read back would name another file.
    for (int i = 1; i < argc && i < arguments.size(); ++i) {
        if (QFile::encodeName(arguments.at(i)) != QByteArray(argv[i])) {
            QTextStream(stderr) << "Erro: o argumento \"" << arguments.at(i)
                                << "\" não é texto válido na codificação do sistema (UTF-8); dê ao ficheiro um "
                                   "nome em UTF-8.\n";
            return 2;
        }
    }
    return AdminCommands::run(arguments);
}
