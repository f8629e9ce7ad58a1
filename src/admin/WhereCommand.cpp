#include "admin/WhereCommand.h"

#include "admin/AdminIo.h"
#include "core/data/AppPaths.h"
#include "core/data/Backups.h"
#include "core/data/DataSources.h"
#include "core/data/SettingsStore.h"

#include <QFileInfo>

namespace WhereCommand {

namespace {

QString state(const QString& path)
{
    const QFileInfo f(path);
    if (f.isDir() || f.isFile())
        return QString();
    return QStringLiteral("  (ainda não existe)");
}

void line(const char* label, const QString& path, const QString& note = {})
{
    AdminIo::out() << QString::fromUtf8(label).leftJustified(20) << path << note << state(path) << "\n";
}

} // namespace

int run(const QStringList& args)
{
    if (!args.isEmpty())
        return AdminIo::BadUsage;
    const AppPaths& paths = AppPaths::current();
    QTextStream& out = AdminIo::out();
    out << "Modo: " << paths.reason() << "\n";
    line("Pasta do programa:", paths.executableFolder());
    line("Pasta dos dados:", paths.dataFolder());
    line("Base de dados:", paths.database());
    line("Imagens:", paths.images());
    line("Cópias:", Backups::folderFor(paths.database()));
    const QStringList templates = paths.templateFolders();
    // In the order they are searched.
    for (qsizetype i = 0; i < templates.size(); ++i)
        line(i == 0 ? "Listagens:" : "", templates.at(i),
             templates.size() > 1 && i == 0 ? QStringLiteral("  (as do utilizador, procuradas primeiro)") : QString());
    line("Manual:", paths.help());
    line("Definições:", SettingsStore::folder());
    if (const auto entry = DataSources::find(DataSources::kName))
        line("Origem de dados:", entry->database);
    return 0;
}

} // namespace WhereCommand
