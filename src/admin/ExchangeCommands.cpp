#include "admin/ExchangeCommands.h"

#include "admin/AdminIo.h"
#include "admin/WritableDatabase.h"
#include "core/data/Connection.h"
#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"
#include "exchange/data/BirdImport.h"
#include "exchange/data/ExportCatalogue.h"
#include "exchange/data/QuerySource.h"
#include "exchange/data/SheetReader.h"
#include "exchange/data/RowExport.h"

#include <QCoreApplication>
#include <QFileInfo>

using AdminIo::err;
using AdminIo::out;

namespace ExchangeCommands {

namespace {

db::ConnectionPtr openDatabase(const QString& path, bool readOnly)
{
    if (QFileInfo(path).isDir())
        throw db::Error(QCoreApplication::translate("ExchangeCommands", "\"%1\" é uma pasta, não uma base de dados.")
                            .arg(path));
    if (!QFileInfo(path).isFile())
        throw db::Error(QStringLiteral("A base de dados \"%1\" não existe.").arg(path));
    return db::Connection::open({path, SettingsStore::DatabasePassword(), readOnly});
}

} // namespace

int exportRows(const QStringList& arguments)
{
    QStringList args = arguments;
    QString output;
    if (!AdminIo::takeValue(args, QStringLiteral("-o"), output) || output.isEmpty() || args.size() != 2
        || args.at(0).startsWith(QLatin1Char('-')) || args.at(1).startsWith(QLatin1Char('-')))
        return AdminIo::BadUsage;
    ExportCatalogue::Entry entry;
    if (!ExportCatalogue::find(args.at(1), entry)) {
        err() << "Erro: não há nada chamado \"" << args.at(1) << "\" para exportar; escolha um de: "
              << ExportCatalogue::names().join(QStringLiteral(", ")) << "\n";
        return 2;
    }
    exchange::Format format;
    if (!exchange::formatForPath(output, format)) {
        err() << "Erro: o ficheiro de saída tem de terminar em .csv ou .xlsx: " << output << "\n";
        return 2;
    }
    const QString database = args.at(0);
    auto connection = openDatabase(database, true);
    exchange::QuerySource source(connection, entry.sql);
    const qint64 rows = exchange::exportRows(source, output, format, entry.name, database);
    out() << "Exportado: " << output << " (" << entry.name << ", " << rows << " linhas)\n";
    return 0;
}

int importBirds(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool create = args.removeAll(QStringLiteral("--criar")) > 0;
    if (args.size() != 2 || args.at(0).startsWith(QLatin1Char('-')) || args.at(1).startsWith(QLatin1Char('-')))
        return AdminIo::BadUsage;
    const exchange::Sheet sheet = [&] {
        try {
            return exchange::readSheet(args.at(1));
        } catch (const db::Error& e) {
            throw db::Error(QStringLiteral("o ficheiro \"%1\" não pode ser importado: %2").arg(args.at(1), e.description()));
        }
    }();
    auto connection = WritableDatabase::open(args.at(0));
    const exchange::BirdImport import(connection);
    const QStringList mapping = import.matchHeadings(sheet.headings);
    if (!sheet.encoding.isEmpty())
        out() << "Codificação: " << sheet.encoding << "\n";
    for (qsizetype i = 0; i < sheet.headings.size(); ++i)
        if (mapping.value(i).isEmpty())
            out() << "Coluna ignorada: \"" << exchange::shortText(sheet.headings.at(i)) << "\" (não é um campo do Plantel)\n";
    const exchange::ImportCheck checked = import.check(sheet, mapping, create);
    for (const QString& problem : checked.problems)
        err() << problem << "\n";
    for (const exchange::RefusedRow& row : checked.refused)
        err() << "Linha " << row.line << (row.identification.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(row.identification))
              << ": " << row.reasons.join(QStringLiteral("; ")) << "\n";
    if (!checked.problems.isEmpty() || !checked.refused.empty()) {
        err() << "Nada foi importado: " << checked.refused.size() << " de " << checked.rowsRead
              << " linhas recusadas.\n";
        return 3;
    }
    if (checked.birds.empty()) {
        out() << "O ficheiro não tem aves a importar.\n";
        return 0;
    }
    const int written = import.write(checked);
    for (const QString& species : checked.newSpecies)
        out() << "Espécie criada: " << species << "\n";
    for (const auto& [species, breed] : checked.newBreeds)
        out() << "Raça criada: " << species << " / " << breed << "\n";
    out() << "Aves importadas: " << written << "\n";
    return 0;
}

} // namespace ExchangeCommands
