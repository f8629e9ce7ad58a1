#include "app/CommandLine.h"

#include <QCoreApplication>

#ifndef NIDOTECA_VERSION
#define NIDOTECA_VERSION "0"
#endif

namespace {

bool isHelp(const QString& a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

bool isVersion(const QString& a)
{
    return a == QLatin1String("--version") || a == QLatin1String("-v");
}

} // namespace

CommandLine CommandLine::read(const QStringList& arguments)
{
    CommandLine line;
    bool onlyFiles = false;
    for (const QString& a : arguments) {
        if (!onlyFiles && a == QLatin1String("--")) {
            onlyFiles = true;
        } else if (!onlyFiles && isHelp(a)) {
            line.help = true;
        } else if (!onlyFiles && isVersion(a)) {
            line.version = true;
        } else if (!onlyFiles && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            line.mistake = QStringLiteral("opção desconhecida: %1").arg(a);
            return line;
        } else if (!line.database.isEmpty()) {
            line.mistake = QStringLiteral("só se abre uma base de dados de cada vez (\"%1\" e \"%2\")").arg(line.database, a);
            return line;
        } else if (a.isEmpty()) {
            line.mistake = QStringLiteral("o nome da base de dados está vazio");
            return line;
        } else {
            line.database = a;
        }
    }
    return line;
}

bool CommandLine::needsNoWindow(int argc, char* argv[])
{
    // Qt's own options (-style, -platform) are still there: only the two answers count.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--"))
            break;
        if (isHelp(a) || isVersion(a))
            return true;
    }
    return false;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Uso: nidoteca [FICHEIRO.db]\n"
        "Nidoteca: os registos de um aviário (plantel e arquivo, registo de criações,\n"
        "genealogia, estatísticas, listagens e tabelas).\n"
        "\n"
        "  FICHEIRO.db     abre esta base de dados em vez da habitual\n"
        "  -h, --help      mostra esta ajuda\n"
        "  -v, --version   mostra a versão\n"
        "\n"
        "As pastas em uso (base de dados, imagens, cópias, listagens) e porquê:\n"
        "  nidoteca-admin where\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral("Nidoteca %1\n").arg(QStringLiteral(NIDOTECA_VERSION));
}
