#pragma once

#include <QString>
#include <QVariant>

// The application's per-machine key, kept in the settings store (registry.ini)
// with the registry's structure: keys are paths below HKEY_LOCAL_MACHINE,
// values are named and typed (string or 32-bit number).
namespace RegistryFunctions {

constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_INVALID_PARAMETER = 87;

constexpr int REG_SZ = 1;
constexpr int REG_DWORD = 4;

// An open key.
struct RegKey {
    QString path;   // below HKEY_LOCAL_MACHINE, with backslashes ("Software\nidoteca\Plantel")
    bool writable = false;
};

// Opens an existing key; ERROR_FILE_NOT_FOUND when it does not exist.
long OpenKey(const QString& path, bool forWriting, RegKey& key);
// Creates (or opens) a key for writing; ERROR_ACCESS_DENIED when the store cannot be written.
long CreateKey(const QString& path, RegKey& key);
bool KeyExists(const QString& path);

// Writes one value: kind 1 a string, kind 4 a 32-bit number; any other kind
// writes nothing. Returns the status (0 = success).
long SetRegistryValue(const RegKey& key, const QString& name, int kind, const QVariant& value);
// Reads one value into value: a string or a number after its kind. A missing
// value returns its status and leaves value untouched; an unknown kind returns -1.
long QueryRegistryValue(const RegKey& key, const QString& name, QVariant& value);
// The kind of a stored value (0 when missing).
int ValueKind(const RegKey& key, const QString& name);

// "Software\" followed by the executable name; set at start.
QString RegistryRoot();
void SetRegistryRoot(const QString& root);

} // namespace RegistryFunctions
