#include "app/CommandLine.h"

#include "app/Language.h"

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
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!onlyFiles && a == QLatin1String("--")) {
            onlyFiles = true;
        } else if (!onlyFiles && (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang=")))) {
            const bool joined = a.contains(QLatin1Char('='));
            if (!joined && i + 1 >= arguments.size()) {
                line.mistake = QCoreApplication::translate("CommandLine", "falta o idioma depois de --lang (aceites: %1)")
                                   .arg(Language::accepted().join(QStringLiteral(", ")));
                return line;
            }
            const QString language = joined ? a.section(QLatin1Char('='), 1) : arguments[++i];
            if (!Language::accepted().contains(language)) {
                line.mistake = QCoreApplication::translate("CommandLine", "idioma desconhecido: \"%1\" (aceites: %2)")
                                   .arg(language, Language::accepted().join(QStringLiteral(", ")));
                return line;
            }
            line.language = language;
        } else if (!onlyFiles && isHelp(a)) {
            line.help = true;
        } else if (!onlyFiles && isVersion(a)) {
            line.version = true;
        } else if (!onlyFiles && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            line.mistake = QCoreApplication::translate("CommandLine", "opção desconhecida: %1").arg(a);
            return line;
        } else if (!line.database.isEmpty()) {
            line.mistake = QCoreApplication::translate("CommandLine", "só se abre uma base de dados de cada vez (\"%1\" e \"%2\")").arg(line.database, a);
            return line;
        } else if (a.isEmpty()) {
            line.mistake = QCoreApplication::translate("CommandLine", "o nome da base de dados está vazio");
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
        // A language that is not one of ours is answered without a window too.
        if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
            const QString language = a.contains(QLatin1Char('=')) ? a.section(QLatin1Char('='), 1)
                                     : i + 1 < argc                ? QString::fromLocal8Bit(argv[i + 1])
                                                                   : QString();
            if (!Language::accepted().contains(language))
                return true;
        }
    }
    return false;
}

QString CommandLine::usage()
{
    return QCoreApplication::translate("CommandLine",
        "Uso: nidoteca [--lang pt|en|es] [FICHEIRO.db]\n"
        "Nidoteca: os registos de um aviário (plantel e arquivo, registo de criações,\n"
        "genealogia, estatísticas, listagens e tabelas).\n"
        "\n"
        "  FICHEIRO.db     abre esta base de dados em vez da habitual\n"
        "  --lang IDIOMA   o idioma desta vez: pt (português), en (inglês), es (espanhol)\n"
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
