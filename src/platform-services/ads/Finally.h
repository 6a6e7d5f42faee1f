#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace Kestrune::Internal {

/// Ends as `task` does, but runs `after` first, also if it failed. Unlike a `ScopeExit` in a coroutine,
/// `after` does not run when the engine ends with the task unfinished, so it may start new work.
template <class T>
engine::Task<T> Finally(engine::Task<T> task, engine::Action after) {
    try {
        co_await task;
    } catch (...) {
        after();
        throw;
    }
    after();
    co_return task.Result();
}

} // namespace Kestrune::Internal
