#include "core/data/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AppPaths {

namespace {
QString g_folder;
QString g_name;
}

QString folder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QCoreApplication::applicationDirPath();
}

QString executableName()
{
    if (!g_name.isEmpty())
        return g_name;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString databasePath()
{
    return QDir(folder()).filePath(executableName() + QStringLiteral(".db"));
}

QString reportsFolder()
{
    return QDir(folder()).filePath(QStringLiteral("Listagens"));
}

QString helpFolder()
{
    return QDir(folder()).filePath(QStringLiteral("HELP"));
}

QString imagesFolder()
{
    return QDir(folder()).filePath(QStringLiteral("Imagens"));
}

void setOverride(const QString& f, const QString& name)
{
    g_folder = f;
    g_name = name;
}

void clearOverride()
{
    g_folder.clear();
    g_name.clear();
}

} // namespace AppPaths
