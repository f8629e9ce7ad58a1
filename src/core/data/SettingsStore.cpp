#include "core/data/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

namespace SettingsStore {

namespace {
const QString kPasswordKey = QStringLiteral("Database/DatabasePassword");

bool restrictToOwner(const QString& path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
}

QString folder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir(base).filePath(QStringLiteral("Nidoteca"));
}

QString registryFile()
{
    return QDir(folder()).filePath(QStringLiteral("registry.ini"));
}

QString dataSourcesFile()
{
    return QDir(folder()).filePath(QStringLiteral("datasources.ini"));
}

QString configFile()
{
    return QDir(folder()).filePath(QStringLiteral("nidoteca.conf"));
}

bool ensureFolder()
{
    return QDir().mkpath(folder());
}

QString DatabasePassword()
{
    const QString path = configFile();
    if (QFile::exists(path)) {
        QSettings s(path, QSettings::IniFormat);
        const QVariant v = s.value(kPasswordKey);
        if (v.isValid())
            return v.toString();
    }
    // First use: store the default so the breeder finds where to change it.
    setDatabasePassword(QString::fromLatin1(DefaultDatabasePassword));
    return QString::fromLatin1(DefaultDatabasePassword);
}

int BackupsToKeep()
{
    QSettings s(configFile(), QSettings::IniFormat);
    bool ok = false;
    const int keep = s.value(QStringLiteral("Backups/Keep")).toInt(&ok);
    return ok && keep >= 1 ? keep : DefaultBackupsToKeep;
}

int ReportTimeout()
{
    QSettings s(configFile(), QSettings::IniFormat);
    bool ok = false;
    const int seconds = s.value(QStringLiteral("Reports/Timeout")).toInt(&ok);
    return ok && seconds >= 1 ? seconds : DefaultReportTimeout;
}

int PageCacheMiB(qint64 databaseBytes)
{
    QSettings s(configFile(), QSettings::IniFormat);
    bool ok = false;
    const int mib = s.value(QStringLiteral("Database/PageCacheMiB")).toInt(&ok);
    if (ok && mib >= 1 && mib <= 4096)
        return mib;
    return int(std::clamp<qint64>(databaseBytes / 8 / (1024 * 1024), DefaultPageCacheMiB, LargestDefaultPageCacheMiB));
}

int BackupIdleSeconds()
{
    QSettings s(configFile(), QSettings::IniFormat);
    bool ok = false;
    const int seconds = s.value(QStringLiteral("Backups/IdleSeconds")).toInt(&ok);
    return ok && seconds >= 0 ? seconds : DefaultBackupIdleSeconds;
}

QString InterfaceLanguage()
{
    QSettings s(configFile(), QSettings::IniFormat);
    return s.value(QStringLiteral("Interface/Language")).toString();
}

bool setInterfaceLanguage(const QString& code)
{
    if (!ensureFolder())
        return false;
    QSettings s(configFile(), QSettings::IniFormat);
    if (code.isEmpty())
        s.remove(QStringLiteral("Interface/Language"));
    else
        s.setValue(QStringLiteral("Interface/Language"), code);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool setDatabasePassword(const QString& password)
{
    if (!ensureFolder())
        return false;
    const QString path = configFile();
    // Create the file owner-only before the secret goes in.
    {
        QFile f(path);
        if (!f.exists()) {
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.close();
        }
    }
    if (!restrictToOwner(path))
        return false;
    QSettings s(path, QSettings::IniFormat);
    s.setValue(kPasswordKey, password);
    s.sync();
    const bool ok = s.status() == QSettings::NoError;
    restrictToOwner(path);
    return ok;
}

} // namespace SettingsStore
