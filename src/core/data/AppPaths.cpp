#include "core/data/AppPaths.h"

#include "core/data/DatabaseFiles.h"

#include "core/data/DbError.h"
#include "core/data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>

#include <sqlite3.h>

#ifndef NIDOTECA_SHARE_FROM_BIN
#define NIDOTECA_SHARE_FROM_BIN "../share/nidoteca"
#endif

namespace {

const QString kTemplates = QStringLiteral("Listagens");
const QString kHelp = QStringLiteral("HELP");
const QString kImages = QStringLiteral("Imagens");
const QString kBackups = QStringLiteral("Backups");
const QString kAdminSuffix = QStringLiteral("-admin");

QString g_folder;
QString g_name;
QString g_database;
std::optional<AppPaths> g_current;

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
QString userDataHome()
{
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

bool restrictToOwner(const QString& path, QFileDevice::Permissions extra = {})
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | extra);
}

} // namespace

AppPaths::AppPaths(const QString& executableFolder, const QString& programName, const QString& database)
    : m_executableFolder(QDir::cleanPath(executableFolder)), m_programName(programName)
{
    if (m_programName.endsWith(kAdminSuffix) && m_programName.size() > kAdminSuffix.size())
        m_programName.chop(kAdminSuffix.size());
    const QDir exe(m_executableFolder);
    const QString ownFile = m_programName + QStringLiteral(".db");
    const QFileInfo folderInfo(m_executableFolder);
    if (QFileInfo(exe.filePath(ownFile)).isFile()) {
        m_mode = Mode::Portable;
        m_reason = QCoreApplication::translate("AppPaths", "portátil: a pasta do programa tem a base de dados %1").arg(ownFile);
    } else if (folderInfo.isWritable() && QFileInfo(exe.filePath(kTemplates)).isDir()) {
        m_mode = Mode::Portable;
        m_reason = QCoreApplication::translate("AppPaths", "portátil: a pasta do programa pode ser escrita e tem a pasta %1").arg(kTemplates);
    } else {
        m_mode = Mode::Installed;
        m_reason = QCoreApplication::translate("AppPaths", "instalado: a pasta do programa não tem %1 e %2")
                       .arg(ownFile, folderInfo.isWritable()
                                             ? QCoreApplication::translate("AppPaths", "não tem a pasta %1").arg(kTemplates)
                                             : QCoreApplication::translate("AppPaths", "não pode ser escrita"));
    }
    if (m_mode == Mode::Portable) {
        m_dataFolder = m_executableFolder;
        m_sharedFolder = m_executableFolder;
    } else {
        m_dataFolder = QDir(userDataHome()).filePath(QStringLiteral("Nidoteca"));
        m_sharedFolder = QDir::cleanPath(exe.filePath(QStringLiteral(NIDOTECA_SHARE_FROM_BIN)));
    }
    m_databaseGiven = !database.isEmpty();
    m_ownDatabase = QDir(m_dataFolder).filePath(ownFile);
    m_database = m_databaseGiven ? QFileInfo(database).absoluteFilePath() : m_ownDatabase;
}

QString AppPaths::images() const
{
    return QDir(m_dataFolder).filePath(kImages);
}

QString AppPaths::help() const
{
    return QDir(m_sharedFolder).filePath(kHelp);
}

QString AppPaths::languageFolder()
{
    switch (QLocale().language()) {
    case QLocale::English:
        return QStringLiteral("en");
    case QLocale::Spanish:
        return QStringLiteral("es");
    default:
        return {};
    }
}

QString AppPaths::helpFile(const QString& page) const
{
    const QDir folder(help());
    const QString language = languageFolder();
    if (!language.isEmpty()) {
        const QString translated = folder.filePath(language + QLatin1Char('/') + page);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return folder.filePath(page);
}

QStringList AppPaths::templateFolders() const
{
    QStringList folders;
    // The breeder's own versions of the shipped templates, without root rights.
    if (m_mode == Mode::Installed)
        folders << QDir(m_dataFolder).filePath(kTemplates);
    folders << QDir(m_sharedFolder).filePath(kTemplates);
    return folders;
}

QString AppPaths::templateFile(const QString& name) const
{
    const QStringList folders = templateFolders();
    const QString language = languageFolder();
    // A folder's template in the language, then its Portuguese one: a breeder's
    // own copy of the Portuguese template still beats the shipped translation.
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (!language.isEmpty()) {
            const QString translated = dir.filePath(language + QLatin1Char('/') + name);
            if (QFileInfo(translated).isFile())
                return translated;
        }
        const QString file = dir.filePath(name);
        if (QFileInfo(file).isFile())
            return file;
    }
    // Not found anywhere: the shipped folder is the one whose absence is said.
    return QDir(folders.constLast()).filePath(name);
}

QString AppPaths::backupsOf(const QString& databasePath)
{
    return QDir(QFileInfo(databasePath).absolutePath()).filePath(kBackups);
}

const AppPaths& AppPaths::current()
{
    if (!g_current) {
        const QString folder = g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
        const QString name =
            g_name.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : g_name;
        g_current.emplace(folder, name, g_database);
    }
    return *g_current;
}

void AppPaths::useDatabase(const QString& file)
{
    g_database = file;
    g_current.reset();
}

void AppPaths::setOverride(const QString& folder, const QString& executableName)
{
    g_folder = folder;
    g_name = executableName;
    g_current.reset();
}

void AppPaths::clearOverride()
{
    g_folder.clear();
    g_name.clear();
    g_database.clear();
    g_current.reset();
}

void AppPaths::ensureDataFolder() const
{
    if (m_mode != Mode::Installed || QFileInfo(m_dataFolder).isDir())
        return;
    if (!QDir().mkpath(m_dataFolder)) {
        const QString why = DatabaseFiles::folderProblem(m_dataFolder);
        throw db::Error(why.isEmpty() ? QCoreApplication::translate("AppPaths", "Não foi possível criar a pasta dos dados \"%1\".").arg(m_dataFolder)
                                      : QCoreApplication::translate("AppPaths", "Não foi possível criar a pasta dos dados "
                                                                                "\"%1\": %2.")
                                            .arg(m_dataFolder, why),
                        SQLITE_CANTOPEN);
    }
    // The breeder's records are his alone.
    restrictToOwner(m_dataFolder, QFileDevice::ExeOwner);
}

bool AppPaths::prepareDataFolder(const QString& password) const
{
    if (m_mode != Mode::Installed || m_databaseGiven)
        return false;
    ensureDataFolder();
    if (QFileInfo::exists(m_database) || QFileInfo(m_database).isSymLink())
        return false;
    Schema::createDatabase(m_database, password);
    restrictToOwner(m_database);
    return true;
}
