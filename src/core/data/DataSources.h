#pragma once

#include "core/data/ConnectionInfo.h"

#include <QString>
#include <optional>

// The data source entries through which the report templates reach the
// database (the counterpart of a system ODBC data source). An entry names a
// driver and a database file; it never holds the password, which comes from
// the DatabasePassword setting when the entry is used.
namespace DataSources {

inline const QString kName = QStringLiteral("Nidoteca");
inline const QString kDriver = QStringLiteral("Nidoteca SQLCipher");

struct Entry {
    QString name;
    QString driver;
    QString uid;
    QString database; // DBQ
};

std::optional<Entry> find(const QString& name);
// Adds or replaces an entry; false when the settings store cannot be written.
bool add(const Entry& entry);

// A read-only description for the entry's database, with the password setting.
// Throws db::Error when there is no such entry.
db::ConnectionInfo connectionInfo(const QString& name);

} // namespace DataSources
