#pragma once

#include "core/data/ConnectionInfo.h"
#include "core/data/DemoData.h"
#include "core/data/Schema.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/SettingsStore.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace BenchSupport {

// A benchmark's command line: "--help" (or "-h") prints its usage and ends;
// any other option ends with the usage as an error, so that a mistyped option
// never becomes the name of a file the benchmark writes. What remains are its
// positional arguments, at most maxPositional of them.
inline QStringList arguments(int argc, char** argv, const char* usage, int maxPositional = 1)
{
    QStringList positional;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::printf("%s", usage);
            std::exit(0);
        }
        if (a.startsWith(QLatin1Char('-')) || positional.size() == maxPositional) {
            std::fprintf(stderr, "%s: unknown argument \"%s\"\n%s", argv[0], argv[i], usage);
            std::exit(2);
        }
        positional << a;
    }
    return positional;
}

// The 100 000-bird, ten-season demo aviary the benchmarks measure. A file
// named (on the command line, else in $NIDOTECA_BENCH_DB) is reused, or
// written there once when missing; without one the aviary is written to a
// temporary folder of its own and removed when the benchmark ends. A missing
// file is written with $NIDOTECA_BENCH_BIRDS birds when that is set (how the
// growth table gets its smaller and larger aviaries).
inline int demoBirds()
{
    bool ok = false;
    const int birds = qEnvironmentVariableIntValue("NIDOTECA_BENCH_BIRDS", &ok);
    return ok && birds > 0 ? birds : 100000;
}

class DemoDatabase {
public:
    explicit DemoDatabase(const QString& named = {})
    {
        m_path = named.isEmpty() ? qEnvironmentVariable("NIDOTECA_BENCH_DB") : named;
        if (m_path.isEmpty()) {
            m_scratch = std::make_unique<QTemporaryDir>();
            if (!m_scratch->isValid()) {
                std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(m_scratch->errorString()));
                std::exit(1);
            }
            m_path = m_scratch->filePath(QStringLiteral("demo.db"));
        }
        m_info = db::ConnectionInfo{m_path, SettingsStore::DatabasePassword(), false};
        if (QFileInfo::exists(m_path)) {
            // An aviary written by an earlier build is brought to this build's tables first.
            SchemaUpgrade::upgrade(db::Connection::open(m_info), 1);
            return;
        }
        std::printf("writing a demo aviary of %d birds to %s ...%s\n", demoBirds(), qPrintable(m_path),
                    m_scratch ? " (name a file, or set NIDOTECA_BENCH_DB, to keep it for later runs)" : "");
        std::fflush(stdout);
        auto c = Schema::createDatabase(m_path, m_info.password);
        DemoData::populate(c, DemoData::Options{demoBirds(), 10, 1});
    }

    const QString& path() const { return m_path; }
    const db::ConnectionInfo& info() const { return m_info; }

private:
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_path;
    db::ConnectionInfo m_info;
};

} // namespace BenchSupport
