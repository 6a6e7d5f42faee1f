/*
 * Resumes and ends routines; a coroutine's frame is destroyed by `Stop`, or by `Resume` if it was
 * running at the time.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"

namespace engine {

using Handle = std::coroutine_handle<Routine::promise_type>;

void Routine::promise_type::unhandled_exception() {
    ReportException(std::current_exception());
}

void Routine::promise_type::Resume() {
    const Handle handle = Handle::from_promise(*this);
    _running = true;
    handle.resume();
    _running = false;
    // A body that stopped itself could not be destroyed while it ran, so that happens here, once
    // it has suspended.
    if (handle.done() || !IsAlive())
        handle.destroy();
}

void Routine::promise_type::Stop() {
    Expire();
    Unlink();
    if (!_running)
        Handle::from_promise(*this).destroy();
}

Routine::~Routine() {
    if (_unstarted)
        _unstarted->Stop();
}

void RoutineHandle::Stop() const {
    if (_routine)
        _routine->Stop();
}

} // namespace engine
