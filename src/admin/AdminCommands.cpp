#include "admin/AdminCommands.h"

#include "admin/AdminReport.h"
#include "core/data/Connection.h"
#include "core/data/DbError.h"
#include "core/data/DemoData.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"

#include <QFileInfo>
#include <QTextStream>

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

int usage()
{
    err() << "Uso:\n"
             "  nidoteca-admin create [--if-missing] FICHEIRO\n"
             "      cria uma base de dados nova com as tabelas e os dados de referência\n"
             "  nidoteca-admin demo [--birds N] [--seasons N] [--seed N] FICHEIRO\n"
             "      cria uma base de dados com um aviário de demonstração\n"
             "  nidoteca-admin check FICHEIRO\n"
             "      verifica a integridade de uma base de dados\n"
             "  nidoteca-admin report MODELO [--db FICHEIRO] -o SAIDA.pdf\n"
             "      imprime um modelo de listagem para PDF (sem --db, pela origem de dados \"Nidoteca\")\n"
             "A palavra-passe é a definição DatabasePassword (" << SettingsStore::configFile() << ").\n";
    err().flush();
    return 2;
}

bool takeNumber(QStringList& args, const QString& flag, int& value)
{
    const qsizetype i = args.indexOf(flag);
    if (i < 0)
        return true;
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    value = args.at(i + 1).toInt(&ok);
    args.remove(i, 2);
    return ok && value >= 0;
}

int create(QStringList args)
{
    const bool ifMissing = args.removeAll(QStringLiteral("--if-missing")) > 0;
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return usage();
    const QString path = args.first();
    if (ifMissing && QFileInfo::exists(path)) {
        out() << "A base de dados já existe e fica como está: " << path << "\n";
        return 0;
    }
    Schema::createDatabase(path, SettingsStore::DatabasePassword());
    out() << "Base de dados criada: " << path << "\n";
    return 0;
}

int demo(QStringList args)
{
    DemoData::Options o;
    int seed = int(o.seed);
    if (!takeNumber(args, QStringLiteral("--birds"), o.birds) || !takeNumber(args, QStringLiteral("--seasons"), o.seasons)
        || !takeNumber(args, QStringLiteral("--seed"), seed) || args.size() != 1 || args.first().startsWith(QLatin1String("--"))
        || o.seasons < 1)
        return usage();
    o.seed = quint32(seed);
    auto c = Schema::createDatabase(args.first(), SettingsStore::DatabasePassword());
    const auto s = DemoData::populate(c, o);
    out() << "Aviário de demonstração criado: " << args.first() << "\n"
          << "  aves: " << s.birds << " (arquivo: " << s.archived << ")\n"
          << "  ninhadas: " << s.clutches << ", ovos: " << s.eggs << ", contactos: " << s.contacts << "\n";
    return 0;
}

int check(QStringList args)
{
    if (args.size() != 1)
        return usage();
    auto c = db::Connection::open({args.first(), SettingsStore::DatabasePassword(), false});
    bool ok = true;
    for (const auto& row : c->rows(QStringLiteral("PRAGMA integrity_check"))) {
        out() << row.value(0).toString() << "\n";
        ok = ok && row.value(0).toString() == QLatin1String("ok");
    }
    return ok ? 0 : 1;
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
    } catch (const db::Error& e) {
        err() << "Erro: " << e.description() << "\n";
        err().flush();
        return 1;
    }
    return usage();
}

} // namespace AdminCommands
