#pragma once

#include "core/data/Connection.h"

#include <QString>

// Opening an older database brings it up to the program's schema version
// (SchemaVersion), after a backup of the file.
namespace SchemaUpgrade {

// What opening found and did.
struct Upgrade {
    int from = 0;
    int to = 0;
    QString backup; // the copy made before upgrading; empty when nothing was done
    bool done() const { return from != to; }
};

// Brings an older database up to SchemaVersion::current(): first a backup of the file
// (Backups::make, keeping `keepBackups`), then every missing step and the new
// version number in one unit of work, so that a failure leaves the file as it
// was. A database of the current version is left alone; one made by a newer
// program is left alone too (whoever opens it reads it only). Throws db::Error
// when the backup or a step fails, and for a version below 0.
Upgrade upgrade(const db::ConnectionPtr& c, int keepBackups);

}
