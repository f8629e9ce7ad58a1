#pragma once

#include "core/data/ConnectionInfo.h"
#include "core/data/DemoData.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace BenchSupport {

// The benchmarks all measure the same 100 000-bird, ten-season demo aviary;
// it is written once and reused by later runs.
inline db::ConnectionInfo prepareDatabase(const QString& path)
{
    const db::ConnectionInfo info{path, SettingsStore::DatabasePassword(), false};
    if (!QFileInfo::exists(path)) {
        std::printf("writing a demo aviary of 100 000 birds to %s ...\n", qPrintable(path));
        std::fflush(stdout);
        auto c = Schema::createDatabase(path, info.password);
        DemoData::populate(c, DemoData::Options{100000, 10, 1});
    }
    return info;
}

} // namespace BenchSupport
