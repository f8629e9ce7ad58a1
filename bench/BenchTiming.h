#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace BenchSupport {

// Milliseconds of processor time this process has used so far.
inline double processorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Milliseconds of the clock, and of the processor (what other programs on a
// busy machine take less from), each the best of the runs.
struct Timing {
    double clock = 1e300;
    double processor = 1e300;
};

inline Timing timed(const std::function<void()>& run, int runs)
{
    Timing best;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        const double p0 = processorMs();
        t.start();
        run();
        best.clock = std::min(best.clock, t.nsecsElapsed() / 1e6);
        best.processor = std::min(best.processor, processorMs() - p0);
    }
    return best;
}

} // namespace BenchSupport
