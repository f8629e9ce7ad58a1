#include "core/data/RegistryFunctions.h"

#include "core/data/SettingsStore.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace RegistryFunctions {

namespace {

QString g_root;

// Backslash paths become settings groups; QSettings separates groups with '/'.
QString groupOf(const QString& path)
{
    QString g = path;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.contains(QStringLiteral("//")))
        g.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (g.endsWith(QLatin1Char('/')))
        g.chop(1);
    return g;
}

QString valueKey(const RegKey& key, const QString& name)
{
    return groupOf(key.path) + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("(Default)") : name);
}

// Values are stored as "sz:<text>" and "dword:<number>", as in a .reg export.
const QString kSz = QStringLiteral("sz:");
const QString kDword = QStringLiteral("dword:");

bool storeWritable()
{
    if (!SettingsStore::ensureFolder())
        return false;
    const QFileInfo file(SettingsStore::registryFile());
    if (file.exists())
        return file.isWritable();
    return QFileInfo(SettingsStore::folder()).isWritable();
}

} // namespace

bool KeyExists(const QString& path)
{
    QSettings s(SettingsStore::registryFile(), QSettings::IniFormat);
    s.beginGroup(groupOf(path));
    return !s.allKeys().isEmpty();
}

long OpenKey(const QString& path, bool forWriting, RegKey& key)
{
    if (!KeyExists(path))
        return ERROR_FILE_NOT_FOUND;
    if (forWriting && !storeWritable())
        return ERROR_ACCESS_DENIED;
    key.path = path;
    key.writable = forWriting;
    return ERROR_SUCCESS;
}

long CreateKey(const QString& path, RegKey& key)
{
    if (!storeWritable())
        return ERROR_ACCESS_DENIED;
    key.path = path;
    key.writable = true;
    return ERROR_SUCCESS;
}

long SetRegistryValue(const RegKey& key, const QString& name, int kind, const QVariant& value)
{
    if (!key.writable)
        return ERROR_ACCESS_DENIED;
    QString stored;
    if (kind == REG_SZ)
        stored = kSz + value.toString();
    else if (kind == REG_DWORD)
        stored = kDword + QString::number(qint32(value.toLongLong()));
    else
        return ERROR_INVALID_PARAMETER;
    QSettings s(SettingsStore::registryFile(), QSettings::IniFormat);
    s.setValue(valueKey(key, name), stored);
    s.sync();
    return s.status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

int ValueKind(const RegKey& key, const QString& name)
{
    QSettings s(SettingsStore::registryFile(), QSettings::IniFormat);
    const QVariant v = s.value(valueKey(key, name));
    if (!v.isValid())
        return 0;
    const QString t = v.toString();
    if (t.startsWith(kDword))
        return REG_DWORD;
    if (t.startsWith(kSz))
        return REG_SZ;
    return REG_SZ; // an untyped line written by hand reads as text
}

long QueryRegistryValue(const RegKey& key, const QString& name, QVariant& value)
{
    QSettings s(SettingsStore::registryFile(), QSettings::IniFormat);
    const QVariant v = s.value(valueKey(key, name));
    if (!v.isValid())
        return ERROR_FILE_NOT_FOUND;
    const QString t = v.toString();
    if (t.startsWith(kDword)) {
        bool ok = false;
        const qint32 n = qint32(t.mid(kDword.size()).toLongLong(&ok));
        if (!ok)
            return ERROR_INVALID_PARAMETER;
        value = n;
        return ERROR_SUCCESS;
    }
    if (t.startsWith(kSz)) {
        value = t.mid(kSz.size());
        return ERROR_SUCCESS;
    }
    static const QRegularExpression otherKind(QStringLiteral("^(hex|binary|qword|multi_sz|expand_sz)(\\(\\d+\\))?:"));
    if (otherKind.match(t).hasMatch())
        return -1;
    value = t;
    return ERROR_SUCCESS;
}

QString RegistryRoot()
{
    return g_root;
}

void SetRegistryRoot(const QString& root)
{
    g_root = root;
}

} // namespace RegistryFunctions
