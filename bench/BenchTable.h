#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace BenchSupport {

// A line of the one table "make bench" gathers from every benchmark's output
// (bench/run-benchmarks.sh): the lines begin with "@@" and their fields are
// separated by tabs, so a benchmark's own report stays as it is around them.

// A figure beside the raw figure it is compared with, and the largest ratio allowed.
inline bool tableRatio(const QByteArray& operation, double figure, double raw, const char* unit, double maxRatio)
{
    const double ratio = raw > 0 ? figure / raw : 0;
    const bool ok = raw > 0 && ratio <= maxRatio;
    std::printf("@@\t%s\t%.1f %s\t%.1f %s\t%.2fx\t<= %.2fx\t%s\n", operation.constData(), figure, unit, raw, unit, ratio, maxRatio,
                ok ? "ok" : "MISSED");
    std::fflush(stdout);
    return ok;
}

// A figure with a fixed limit (raw: what it is compared with, if anything, for information).
inline bool tableLimit(const QByteArray& operation, double figure, const char* unit, double limit, const QString& raw = {})
{
    const bool ok = figure <= limit;
    std::printf("@@\t%s\t%.1f %s\t%s\t-\t<= %g %s\t%s\n", operation.constData(), figure, unit,
                raw.isEmpty() ? "-" : qPrintable(raw), limit, unit, ok ? "ok" : "MISSED");
    std::fflush(stdout);
    return ok;
}

// A figure shown for comparison, with no target of its own.
inline void tableInfo(const QByteArray& operation, double figure, double raw, const char* unit)
{
    std::printf("@@\t%s\t%.1f %s\t%.1f %s\t%.2fx\t-\t-\n", operation.constData(), figure, unit, raw, unit,
                raw > 0 ? figure / raw : 0.0);
    std::fflush(stdout);
}

} // namespace BenchSupport
