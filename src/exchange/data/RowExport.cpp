#include "exchange/data/RowExport.h"

#include "core/data/DatabaseFiles.h"
#include "core/data/DbError.h"
#include "core/data/OutputFiles.h"
#include "exchange/data/CsvWriter.h"
#include "exchange/data/XlsxWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace exchange {

namespace {

void syncFile(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        ::fsync(f.handle());
}

} // namespace

void checkOutputPath(const QString& path, const QString& databasePath)
{
    if (path.trimmed().isEmpty())
        throw db::Error(QCoreApplication::translate("TableExport", "não foi indicado o ficheiro a escrever"));
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw db::Error(QCoreApplication::translate("TableExport", "a pasta \"%1\" não existe").arg(QDir::toNativeSeparators(info.absolutePath())));
    OutputFiles::checkTarget(path, {databasePath, {}});
}

qint64 exportRows(RowSource& source, const QString& path, Format format, const QString& sheetName,
                   const QString& databasePath)
{
    checkOutputPath(path, databasePath);
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".parcial-XXXXXX")));
    if (!temporary.open())
        throw db::Error(QCoreApplication::translate("TableExport", "não foi possível escrever na pasta \"%1\": %2")
                            .arg(QDir::toNativeSeparators(target.absolutePath()), temporary.errorString()));
    qint64 rows = 0;
    if (format == Format::Xlsx) {
        temporary.close();
        rows = writeXlsx(source, temporary.fileName(), sheetName);
    } else {
        rows = writeCsv(source, temporary, format);
        if (!temporary.flush())
            throw db::Error(QCoreApplication::translate("TableExport", "não foi possível escrever o ficheiro \"%1\": %2").arg(path, temporary.errorString()));
        temporary.close();
    }
    syncFile(temporary.fileName());
    // A file that is replaced keeps its permissions; a new one gets the usual ones.
    const QFileDevice::Permissions permissions = target.exists()
        ? QFile::permissions(path)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporary.fileName(), permissions);
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw db::Error(QCoreApplication::translate("TableExport", "não foi possível pôr o ficheiro \"%1\" no lugar: %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    temporary.setAutoRemove(false);
    DatabaseFiles::syncFolder(target.absolutePath());
    return rows;
}

} // namespace exchange
