#include "admin/AdminReport.h"

#include "core/data/DataSources.h"
#include "core/data/DbError.h"
#include "core/data/OutputFiles.h"
#include "core/data/SettingsStore.h"
#include "reports/data/PagePainter.h"
#include "reports/data/ReportEngine.h"
#include "reports/data/ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace AdminReport {

namespace {

// A report stopped at one of its limits (time, rows, memory) is told apart
// from other failures, so that a script can retry it with another limit.
constexpr int kLimitReached = 3;
constexpr int kMaxTimeout = 24 * 60 * 60;

int usage()
{
    QTextStream(stderr)
        << "Uso: nidoteca-admin report MODELO [--db FICHEIRO] [--selecao VALOR]... [--cartoes N] [--timeout SEGUNDOS] -o SAIDA.pdf\n"
           "  MODELO     um nome de ficheiro da pasta Listagens (\"Plantel.rpt\") ou o caminho de um modelo\n"
           "  --db       a base de dados a ler; sem ela, a da origem de dados \"Nidoteca\", a do programa\n"
           "             (\"nidoteca-admin where\")\n"
           "  --selecao  um valor escolhido (uma ave, uma ninhada), lido pela consulta na tabela Selecao;\n"
           "             repita-o para vários, pela ordem em que devem sair\n"
           "  --cartoes  cartões por folha A4 (4, 6 ou 8; 1 para cartões avulsos do tamanho do cartão)\n"
           "  --timeout  quanto tempo a consulta pode correr (1 a "
        << kMaxTimeout << " segundos; sem ele, a definição Timeout de [Reports] em "
        << SettingsStore::configFile() << ", ou " << SettingsStore::DefaultReportTimeout
        << ")\n"
           "  -o         o ficheiro PDF a escrever\n"
           "Sai com 3 quando a listagem pára num dos seus limites (tempo, registos, memória).\n";
    return 2;
}

// A bare file name is a template of the program's template folders (see "where").
QString templateLocation(const QString& argument)
{
    if (argument.contains(QLatin1Char('/')) || argument.contains(QDir::separator()))
        return argument;
    return report::Engine::templatePath(argument);
}

} // namespace

int run(const QStringList& args)
{
    QString templateArg, database, output, timeout;
    QStringList selection;
    int cards = report::CardSheet{}.cards;
    bool cardsGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if ((a == QLatin1String("--db")) && hasValue && database.isEmpty())
            database = args.at(++i);
        else if (a == QLatin1String("--selecao") && hasValue)
            selection << args.at(++i);
        else if (a == QLatin1String("--cartoes") && hasValue && !cardsGiven) {
            bool ok = false;
            cards = args.at(++i).toInt(&ok);
            cardsGiven = true;
            if (!ok || !report::CardSheet::isValid(cards))
                return usage();
        }
        else if (a == QLatin1String("--timeout") && hasValue && timeout.isEmpty())
            timeout = args.at(++i);
        else if ((a == QLatin1String("-o") || a == QLatin1String("--output")) && hasValue && output.isEmpty())
            output = args.at(++i);
        else if (!a.startsWith(QLatin1Char('-')) && templateArg.isEmpty())
            templateArg = a;
        else
            return usage();
    }
    if (templateArg.isEmpty() || output.isEmpty())
        return usage();
    int seconds = SettingsStore::ReportTimeout();
    if (!timeout.isEmpty()) {
        bool ok = false;
        seconds = timeout.toInt(&ok);
        if (!ok || seconds < 1 || seconds > kMaxTimeout)
            return usage();
    }

    report::RunOptions options;
    options.selection = selection;
    options.cards.cards = cards;
    options.limits.maxMilliseconds = qint64(seconds) * 1000;
    if (!database.isEmpty())
        options.source = db::ConnectionInfo{database, SettingsStore::DatabasePassword(), true};
    try {
        // Never into a device or a pipe, nor over the database it is read
        // from, the template it prints or another of the program's files.
        OutputFiles::checkTarget(output, {database, {templateLocation(templateArg)}});
        const auto document = report::Engine(options).open(templateLocation(templateArg));
        report::writePdf(*document, output);
        // Which aviary was printed, so that a report of another breeder's birds cannot pass unseen.
        QString read = database;
        if (read.isEmpty())
            if (const auto entry = DataSources::find(DataSources::kName))
                read = entry->database;
        QTextStream(stdout) << "Base de dados: " << QFileInfo(read).absoluteFilePath() << "\n";
        QTextStream(stdout) << "Listagem escrita: " << output << " (" << document->pages.size() << " páginas, "
                            << document->rowCount << " registos)\n";
        return 0;
    } catch (const db::Error& e) {
        QTextStream(stderr) << "Erro " << e.code() << ": " << e.description() << "\n";
        if (e.code() == report::TooLong)
            QTextStream(stderr) << "O limite de tempo muda-se com --timeout SEGUNDOS ou com a definição Timeout de "
                                   "[Reports] em "
                                << SettingsStore::configFile() << ".\n";
        return e.code() == report::TooLong || e.code() == report::TooLarge ? kLimitReached : 1;
    }
}

} // namespace AdminReport
