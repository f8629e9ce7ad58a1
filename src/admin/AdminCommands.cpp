#include "admin/AdminCommands.h"

#include "admin/AdminIo.h"
#include "admin/AgendaCommands.h"
#include "admin/AdminReport.h"
#include "admin/DatabaseCommands.h"
#include "admin/WhereCommand.h"
#include "admin/InbreedingCommands.h"
#include "admin/ExchangeCommands.h"
#include "admin/GeneticsCommands.h"
#include "admin/SchemaCommands.h"
#include "admin/SeasonCommands.h"
#include "admin/ServeCommand.h"
#include "admin/WritableDatabase.h"
#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"
#include "exchange/data/ExportCatalogue.h"

#include <QCoreApplication>

#include <array>

namespace AdminCommands {

namespace {

struct Command {
    const char* name;
    // The command line and what it does, as the usage shows them.
    const char* synopsis;
    const char* purpose;
    int (*run)(const QStringList& args);
};

// One row per command; a new command is a file of its own and a row here.
const auto& commands()
{
    static const std::array table{
        Command{"where", "where",
                "mostra as pastas em uso (base de dados, imagens, cópias, listagens, manual) e porquê",
                &WhereCommand::run},
        Command{"create", "create [--if-missing] FICHEIRO",
                "cria uma base de dados nova com as tabelas e os dados de referência", &DatabaseCommands::create},
        Command{"demo", "demo [--birds N] [--seasons N] [--seed N] [--replace] FICHEIRO",
                "cria uma base de dados com um aviário de demonstração; com --replace substitui um ficheiro que já "
                "exista, guardando-o antes na pasta Backups",
                &DatabaseCommands::demo},
        Command{"check", "check FICHEIRO",
                "verifica a integridade de uma base de dados e se tem todas as tabelas e colunas",
                &DatabaseCommands::check},
        Command{"report", "report MODELO [--db FICHEIRO] [--selecao VALOR]... [--cartoes N] [--timeout SEGUNDOS] -o SAIDA.pdf",
                "imprime um modelo de listagem para PDF (sem --db, pela origem de dados \"Nidoteca\")",
                &AdminReport::run},
        Command{"backup", "backup FICHEIRO [SAIDA]",
                "copia a base de dados (sem SAIDA, para a pasta Backups ao lado dela)", &DatabaseCommands::backup},
        Command{"restore", "restore COPIA FICHEIRO",
                "repõe uma cópia (ou a base de dados de uma pasta portátil) no lugar da base de dados (a do "
                "programa é a que where mostra); a base de dados substituída fica na pasta Backups",
                &DatabaseCommands::restore},
        Command{"inbreeding", "inbreeding FICHEIRO [IDENTIFICAÇÃO...]",
                "consanguinidade (F) das aves indicadas, ou de todas as do Plantel e do Arquivo",
                &InbreedingCommands::inbreeding},
        Command{"kinship", "kinship FICHEIRO MACHO FÊMEA",
                "F das crias de um casal e os antepassados comuns com a sua contribuição",
                &InbreedingCommands::kinship},
        Command{"export", "export FICHEIRO TABELA -o SAIDA.csv|SAIDA.xlsx",
                "exporta para uma folha de cálculo o plantel, o arquivo, as ninhadas, os ovos, os contactos ou uma "
                "tabela de referência",
                &ExchangeCommands::exportRows},
        Command{"import-birds", "import-birds FICHEIRO ENTRADA.csv|ENTRADA.xlsx [--criar]",
                "importa aves para o plantel; com --criar, cria as espécies e raças que faltem (sai com 3 quando "
                "há linhas recusadas, e nada é importado)",
                &ExchangeCommands::importBirds},
        Command{"upgrade", "upgrade FICHEIRO",
                "atualiza uma base de dados de uma versão anterior do esquema, depois de uma cópia na pasta Backups",
                &SchemaCommands::upgrade},
        Command{"cross", "cross FICHEIRO ESPECIE --male GENES --female GENES",
                "descendência prevista de um casal, uma linha por classe de crias (sexo, probabilidade, genes);\n"
                "      GENES: CÓDIGO=ESTADO separados por vírgulas (N, P, V, SF, DF; vazio: tudo normal), e para os\n"
                "      genes ligados ao sexo de um macho Z=A/B, com os genes de cada Z juntos por + (- para nenhum)",
                &GeneticsCommands::cross},
        Command{"seasons", "seasons FICHEIRO [--species ESPECIE] [--by season|couple|bird]",
                "resultados das criações ao longo das épocas, por época, por casal ou por ave (ovos, férteis, "
                "eclodidos, criados, taxas e médias por ninhada), em linhas separadas por tabulações",
                &SeasonCommands::seasons},
        Command{"agenda", "agenda FICHEIRO [--from AAAA-MM-DD] [--to AAAA-MM-DD] [--ics SAIDA.ics]",
                "as tarefas do período (sem --from, hoje; sem --to, o dia de --from) e as em atraso, uma por linha:\n"
                "      DATA, TIPO, ASSUNTO e DETALHE separados por tabulações; com --ics, um ficheiro iCalendar",
                &AgendaCommands::agenda},
        Command{"plan", "plan FICHEIRO NOME --product PRODUTO [--dose DOSE] [--covers all|species=ESPECIE|cage=GAIOLA|"
                "birds=ID,ID...] --first AAAA-MM-DD --every DIAS --doses N",
                "cria um plano de tratamento", &AgendaCommands::plan},
        Command{"dose", "dose FICHEIRO PLANO AAAA-MM-DD [--undo]",
                "regista a dose seguinte do plano, dada nesse dia, no campo Tratamentos de cada ave que abrange; com "
                "--undo, anula a dose desse dia",
                &AgendaCommands::dose},
        Command{"serve", "serve FICHEIRO [--port N] [--address ENDEREÇO] [--pair]",
                "serve as páginas do telemóvel no aviário sem a janela (porta da definição [Telemovel] Porta, "
                "8765 sem ela); mostra o endereço, o do calendário (só leitura) e, com --pair, um endereço de emparelhamento; para com Ctrl+C",
                &ServeCommand::run},
    };
    return table;
}

} // namespace

namespace {

void printUsage(QTextStream& stream)
{
    stream << "Uso:\n";
    for (const Command& c : commands()) {
        stream << "  nidoteca-admin " << QString::fromUtf8(c.synopsis) << "\n      " << QString::fromUtf8(c.purpose)
               << "\n";
        if (qstrcmp(c.name, "export") == 0)
            stream << "      (TABELA: " << ExportCatalogue::names().join(QStringLiteral(", ")) << ")\n";
        if (qstrcmp(c.name, "demo") == 0)
            stream << "      (aves: 1 a " << DatabaseCommands::kMaxBirds << "; épocas: 1 a "
                   << DatabaseCommands::kMaxSeasons << ")\n";
    }
    stream << QCoreApplication::translate(
        "nidoteca-admin",
        "  nidoteca-admin --help | --version\n"
        "      esta ajuda, ou a versão\n"
        "Estado de saída:\n"
        "  0  o comando correu bem\n"
        "  1  o comando falhou (a causa vai para a saída de erros)\n"
        "  2  a linha de comandos não foi entendida\n"
        "  3  import-birds recusou linhas, ou uma listagem parou num limite (tempo, linhas, memória)\n"
        "  4  um comando que grava recebeu uma base de dados de uma versão do esquema mais recente do que a "
        "deste programa, que só é lida\n");
    stream << QCoreApplication::translate("AdminCommands",
                                          "Os comandos que gravam (import-birds, upgrade, plan, dose) recusam uma base de dados "
                                          "aberta no Nidoteca (sai com 1) e uma de uma versão do esquema mais recente "
                                          "do que a deste programa, que só é lida (sai com %1).")
                  .arg(WritableDatabase::NewerVersionExit)
           << "\n";
    stream << "A palavra-passe é a definição DatabasePassword (" << SettingsStore::configFile() << ").\n";
    stream.flush();
}

} // namespace

int usage()
{
    printUsage(AdminIo::err());
    return 2;
}

int run(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return usage();
    const QString name = arguments.at(1);
    // Help asked for is an answer, not a mistake: on standard output, and success.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printUsage(AdminIo::out());
        return 0;
    }
    if (name == QLatin1String("--version")) {
        AdminIo::out() << "nidoteca-admin " << NIDOTECA_VERSION << "\n";
        AdminIo::out().flush();
        return 0;
    }
    for (const Command& c : commands()) {
        if (name != QLatin1String(c.name))
            continue;
        try {
            const int code = c.run(arguments.mid(2));
            AdminIo::out().flush();
            AdminIo::err().flush();
            return code == AdminIo::BadUsage ? usage() : code;
        } catch (const db::Error& e) {
            AdminIo::out().flush();
            AdminIo::err() << "Erro: " << e.description() << "\n";
            AdminIo::err().flush();
            return 1;
        } catch (const AdminIo::Refusal& r) {
            AdminIo::out().flush();
            AdminIo::err() << "Erro: " << r.message << "\n";
            AdminIo::err().flush();
            return r.exitCode;
        }
    }
    return usage();
}

} // namespace AdminCommands
