/*
 * Tests the suspended waits in each Tasks phase and resumes those whose condition holds or has
 * thrown. Poll stores the exception, and await_resume throws it inside the waiting coroutine.
 */
#include "engine/core/Wait.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

/// Sixty frames of a sixtieth of a second are a second, whatever the rounding says.
constexpr double Slack = 1e-6;

} // namespace

struct Wait::Queue {
    Queue() {
        Engine::Current().On(Phase::Tasks, [this] { Poll(); });
    }

    void Poll() {
        // Moved to a local chain, so that waits put back or begun by a woken coroutine are not
        // tested again in this pass.
        detail::Chain<Waiter> untested;
        waits.MoveTo(untested);
        while (Waiter* waiter = untested.PopFront()) {
            if (static_cast<Wait*>(waiter)->Poll())
                waiter->Wake();
            else
                waits.PushBack(*waiter);
        }
    }

    detail::Chain<Waiter> waits;
};

detail::Chain<detail::Waiter>& Wait::Begin() {
    // A wait begun in frame 7 is first tested by the queue in frame 8.
    _firstFrame = Time::Frame() + 1;
    return Singleton<Queue>().waits;
}

bool Wait::Poll() {
    try {
        return Time::Frame() >= _firstFrame && _isOver();
    } catch (...) {
        _error = std::current_exception();
        // Counts as over, or the coroutine would never wake to receive the error.
        return true;
    }
}

void Wait::await_resume() const {
    if (_error)
        std::rethrow_exception(_error);
}

Wait Delay(double seconds) {
    return Wait([due = Time::Now() + seconds - Slack] { return Time::Now() >= due; });
}

Wait RealDelay(double seconds) {
    return Wait([due = Time::Real() + seconds - Slack] { return Time::Real() >= due; });
}

Wait DelayFrames(int frames) {
    return Wait([due = Time::Frame() + frames] { return Time::Frame() >= due; });
}

Wait NextFrame() {
    return DelayFrames(1);
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

} // namespace engine
