#include "core/data/OutputFiles.h"

#include "core/data/AppPaths.h"
#include "core/data/Backups.h"
#include "core/data/DataSources.h"
#include "core/data/DatabaseFiles.h"
#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>

namespace OutputFiles {

namespace {

// What the target is when it is not a regular file; empty when it is one or
// does not exist.
QString oddKind(const QString& target)
{
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("OutputFiles", "é uma pasta");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QCoreApplication::translate("OutputFiles", "é um dispositivo");
    if (S_ISFIFO(st.st_mode))
        return QCoreApplication::translate("OutputFiles", "é um pipe (FIFO)");
    if (S_ISSOCK(st.st_mode))
        return QCoreApplication::translate("OutputFiles", "é um socket");
    return QCoreApplication::translate("OutputFiles", "não é um ficheiro comum");
}

// True when the target lies in the folder (links followed) or is another name
// of one of the files there.
bool inFolder(const QString& target, const QString& resolvedTarget, const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return false;
    if (resolvedTarget.startsWith(real + QLatin1Char('/')))
        return true;
    const QDir dir(real);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (DatabaseFiles::sameFile(target, dir.filePath(name)))
            return true;
    return false;
}

[[noreturn]] void refuse(const QString& target, const QString& reason)
{
    throw db::Error(QCoreApplication::translate("OutputFiles", "O ficheiro \"%1\" não é escrito: %2.").arg(QDir::toNativeSeparators(target), reason),
                    SQLITE_CANTOPEN);
}

} // namespace

void checkTarget(const QString& target, const Sources& sources)
{
    const QString kind = oddKind(target);
    if (!kind.isEmpty())
        refuse(target, kind + QCoreApplication::translate("OutputFiles", ", não um ficheiro comum"));

    const QString where = DatabaseFiles::resolved(target);
    QStringList databases{AppPaths::databasePath()};
    if (!sources.database.isEmpty())
        databases.prepend(sources.database);
    if (const auto entry = DataSources::find(DataSources::kName); entry && !entry->database.isEmpty())
        databases << entry->database;
    for (const QString& database : databases) {
        if (DatabaseFiles::belongsTo(target, database) || where == DatabaseFiles::lockPath(database))
            refuse(target, QCoreApplication::translate("OutputFiles", "é a base de dados \"%1\" (ou um ficheiro dela) e não é substituído")
                               .arg(QDir::toNativeSeparators(database)));
        const QString backups = Backups::folderFor(database);
        if (inFolder(target, where, backups))
            refuse(target, QCoreApplication::translate("OutputFiles", "está na pasta das cópias de segurança \"%1\", que só o programa escreve")
                               .arg(QDir::toNativeSeparators(backups)));
    }
    for (const QString& file : sources.files)
        if (DatabaseFiles::resolved(file) == where || DatabaseFiles::sameFile(target, file))
            refuse(target, QCoreApplication::translate("OutputFiles", "é o ficheiro \"%1\", que está a ser lido").arg(QDir::toNativeSeparators(file)));
    for (const QString& templates : AppPaths::current().templateFolders())
        if (inFolder(target, where, templates))
            refuse(target, QCoreApplication::translate("OutputFiles", "está na pasta dos modelos de listagem \"%1\"")
                               .arg(QDir::toNativeSeparators(templates)));
    if (inFolder(target, where, SettingsStore::folder()))
        refuse(target, QCoreApplication::translate("OutputFiles", "está na pasta das definições do programa \"%1\"")
                           .arg(QDir::toNativeSeparators(SettingsStore::folder())));
}

} // namespace OutputFiles
