#include "core/data/DataSources.h"

#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace DataSources {

std::optional<Entry> find(const QString& name)
{
    QSettings s(SettingsStore::dataSourcesFile(), QSettings::IniFormat);
    // Tells a missing entry from an incomplete one, whose absent keys are read as empty strings.
    if (!s.childGroups().contains(name))
        return std::nullopt;
    s.beginGroup(name);
    Entry e;
    e.name = name;
    e.driver = s.value(QStringLiteral("Driver")).toString();
    e.uid = s.value(QStringLiteral("Uid")).toString();
    e.database = s.value(QStringLiteral("DBQ")).toString();
    return e;
}

bool add(const Entry& entry)
{
    if (!SettingsStore::ensureFolder())
        return false;
    const QFileInfo file(SettingsStore::dataSourcesFile());
    // While there is no file yet, the folder decides, since the file has to be created in it.
    if (file.exists() ? !file.isWritable() : !QFileInfo(SettingsStore::folder()).isWritable())
        return false;
    QSettings s(SettingsStore::dataSourcesFile(), QSettings::IniFormat);
    s.beginGroup(entry.name);
    s.setValue(QStringLiteral("Driver"), entry.driver);
    s.setValue(QStringLiteral("Uid"), entry.uid);
    s.setValue(QStringLiteral("DBQ"), entry.database);
    s.endGroup();
    // Without the sync a failed write would not show in status() yet.
    s.sync();
    return s.status() == QSettings::NoError;
}

db::ConnectionInfo connectionInfo(const QString& name)
{
    const auto e = find(name);
    if (!e)
        throw db::Error(QCoreApplication::translate("DataSources", "A origem de dados \"%1\" não está registada.").arg(name));
    if (e->driver != kDriver)
        throw db::Error(QCoreApplication::translate("DataSources", "A origem de dados \"%1\" usa um controlador desconhecido (%2).").arg(name, e->driver));
    return db::ConnectionInfo{e->database, SettingsStore::DatabasePassword(), true};
}

} // namespace DataSources
