#pragma once

#include "DbError.h"

#include <exception>
#include <utility>

// Most handlers of the reference screens go on past a step the database
// refuses: each step runs on its own, and a failure ends only that step.
namespace Steps {

// Runs one step; false when it failed (the failure is not reported).
template <class F>
bool run(F&& step) noexcept
{
    try {
        std::forward<F>(step)();
        return true;
    } catch (const db::Error&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Steps
