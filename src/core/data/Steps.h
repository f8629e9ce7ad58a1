#pragma once

#include "core/data/DbError.h"
#include "core/data/Log.h"

#include <exception>
#include <source_location>
#include <utility>

// Most handlers go on past a step the database refuses: each step runs on its
// own, and a failure ends only that step. The user is not shown the failure,
// but it goes to the log with the database's description and where it happened.
namespace Steps {

namespace detail {
inline void logFailure(const std::source_location& where, const char* what)
{
    qCWarning(lcNidoteca, "step skipped in %s (%s:%u): %s", where.function_name(), where.file_name(),
              unsigned(where.line()), what);
}
} // namespace detail

// Runs one step; false when it failed.
template <class F>
bool run(F&& step, std::source_location where = std::source_location::current()) noexcept
{
    try {
        std::forward<F>(step)();
        return true;
    } catch (const db::Error& e) {
        detail::logFailure(where, qUtf8Printable(e.description()));
    } catch (const std::exception& e) {
        detail::logFailure(where, e.what());
    }
    return false;
}

// A step whose failure changes nothing for the handler (a best-effort refresh,
// say). Logged like any other; the name at the call says it is meant.
template <class F>
void ignoreFailure(F&& step, std::source_location where = std::source_location::current()) noexcept
{
    run(std::forward<F>(step), where);
}

} // namespace Steps
