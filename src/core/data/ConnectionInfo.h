#pragma once

#include <QString>

namespace db {

// Everything needed to reach the database: two connections opened from equal
// descriptions see the same data and are interchangeable.
struct ConnectionInfo {
    QString path;
    QString password;
    bool readOnly = false;

    bool operator==(const ConnectionInfo&) const = default;
};

} // namespace db
