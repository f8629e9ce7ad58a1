#include "admin/AdminCommands.h"

#include "admin/AdminReport.h"
#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DbError.h"
#include "core/data/DemoData.h"
#include "core/data/NewDatabase.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <limits>

namespace AdminCommands {

namespace {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// What a real aviary could have: beyond that the demo writes nonsense dates.
constexpr int kMaxBirds = 200000;
constexpr int kMaxSeasons = 50;

int usage()
{
    err() << "Uso:\n"
             "  nidoteca-admin create [--if-missing] FICHEIRO\n"
             "      cria uma base de dados nova com as tabelas e os dados de referência\n"
             "  nidoteca-admin demo [--birds N] [--seasons N] [--seed N] FICHEIRO\n"
             "      cria uma base de dados com um aviário de demonstração\n"
             "      (aves: 1 a " << kMaxBirds << "; épocas: 1 a " << kMaxSeasons << ")\n"
             "  nidoteca-admin check FICHEIRO\n"
             "      verifica a integridade de uma base de dados e se tem todas as tabelas e colunas\n"
             "  nidoteca-admin report MODELO [--db FICHEIRO] -o SAIDA.pdf\n"
             "      imprime um modelo de listagem para PDF (sem --db, pela origem de dados \"Nidoteca\")\n"
             "  nidoteca-admin backup FICHEIRO [SAIDA]\n"
             "      copia a base de dados (sem SAIDA, para a pasta Backups ao lado dela)\n"
             "  nidoteca-admin restore COPIA FICHEIRO\n"
             "      repõe uma cópia no lugar da base de dados; a base de dados substituída fica na pasta Backups\n"
             "A palavra-passe é a definição DatabasePassword (" << SettingsStore::configFile() << ").\n";
    err().flush();
    return 2;
}

bool takeNumber(QStringList& args, const QString& flag, int& value, int lowest, int highest)
{
    const qsizetype i = args.indexOf(flag);
    if (i < 0)
        return true;
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    value = args.at(i + 1).toInt(&ok);
    args.remove(i, 2);
    return ok && value >= lowest && value <= highest;
}

bool isFileArgument(const QStringList& args)
{
    return args.size() == 1 && !args.first().startsWith(QLatin1String("--"));
}

int create(QStringList args)
{
    const bool ifMissing = args.removeAll(QStringLiteral("--if-missing")) > 0;
    if (!isFileArgument(args))
        return usage();
    const QString path = args.first();
    const QFileInfo file(path);
    if (ifMissing && file.exists()) {
        // An empty file is what an interrupted create leaves: not a database to keep.
        if (!(file.isFile() && file.size() == 0)) {
            out() << "A base de dados já existe e fica como está: " << path << "\n";
            return 0;
        }
        if (!QFile::remove(path))
            throw db::Error(QStringLiteral("O ficheiro vazio \"%1\" não pôde ser substituído.").arg(path));
        out() << "O ficheiro estava vazio e é substituído: " << path << "\n";
    }
    Schema::createDatabase(path, SettingsStore::DatabasePassword());
    out() << "Base de dados criada: " << path << "\n";
    return 0;
}

int demo(QStringList args)
{
    DemoData::Options o;
    int seed = int(o.seed);
    if (!takeNumber(args, QStringLiteral("--birds"), o.birds, 1, kMaxBirds)
        || !takeNumber(args, QStringLiteral("--seasons"), o.seasons, 1, kMaxSeasons)
        || !takeNumber(args, QStringLiteral("--seed"), seed, 0, std::numeric_limits<int>::max()) || !isFileArgument(args))
        return usage();
    o.seed = quint32(seed);
    NewDatabase made(args.first(), SettingsStore::DatabasePassword());
    Schema::fill(made.connection());
    const auto s = DemoData::populate(made.connection(), o);
    made.finish();
    out() << "Aviário de demonstração criado: " << args.first() << "\n"
          << "  aves: " << s.birds << " (arquivo: " << s.archived << ")\n"
          << "  ninhadas: " << s.clutches << ", ovos: " << s.eggs << ", contactos: " << s.contacts << "\n";
    return 0;
}

int check(QStringList args)
{
    if (!isFileArgument(args))
        return usage();
    // Read-only: a check changes nothing, and works on a read-only copy.
    auto c = db::Connection::open({args.first(), SettingsStore::DatabasePassword(), true});
    bool ok = true;
    for (const auto& row : c->rows(QStringLiteral("PRAGMA integrity_check"))) {
        out() << row.value(0).toString() << "\n";
        ok = ok && row.value(0).toString() == QLatin1String("ok");
    }
    for (const QString& problem : Schema::missing(c)) {
        out() << problem << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}

int backup(QStringList args)
{
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith(QLatin1String("--")))
        return usage();
    const db::ConnectionInfo source{args.first(), SettingsStore::DatabasePassword(), true};
    if (!QFileInfo(source.path).isFile())
        throw db::Error(QStringLiteral("A base de dados \"%1\" não existe.").arg(source.path));
    QString written;
    if (args.size() == 1) {
        written = Backups::make(source, 0);
    } else if (QFileInfo(args.at(1)).isDir()) {
        written = QDir(args.at(1)).filePath(Backups::fileName(source.path, QDateTime::currentDateTime()));
        Backups::copy(source, written);
    } else {
        Backups::copy(source, args.at(1));
        written = args.at(1);
    }
    out() << "Cópia escrita: " << written << "\n";
    return 0;
}

int restore(QStringList args)
{
    if (args.size() != 2 || args.first().startsWith(QLatin1String("--")))
        return usage();
    const QString kept = Backups::restore(args.at(0), {args.at(1), SettingsStore::DatabasePassword(), false});
    out() << "Cópia reposta em " << args.at(1) << "\n";
    if (!kept.isEmpty())
        out() << "A base de dados substituída ficou guardada em " << kept << "\n";
    return 0;
}

} // namespace

int run(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return usage();
    const QString command = arguments.at(1);
    const QStringList rest = arguments.mid(2);
    try {
        if (command == QLatin1String("create"))
            return create(rest);
        if (command == QLatin1String("demo"))
            return demo(rest);
        if (command == QLatin1String("check"))
            return check(rest);
        if (command == QLatin1String("report"))
            return AdminReport::run(rest);
        if (command == QLatin1String("backup"))
            return backup(rest);
        if (command == QLatin1String("restore"))
            return restore(rest);
    } catch (const db::Error& e) {
        err() << "Erro: " << e.description() << "\n";
        err().flush();
        return 1;
    }
    return usage();
}

} // namespace AdminCommands
