#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace support {

/// Holds another thread at a point until the test lets it go, or until a limit, so that a fault that
/// keeps the gate shut fails the test instead of hanging it.
class Gate {
public:
    static constexpr std::chrono::seconds Limit{5};

    /// On the thread to hold.
    void Wait() {
        std::unique_lock lock(_mutex);
        _reached = true;
        _changed.notify_all();
        _timedOut = !_changed.wait_for(lock, Limit, [this] { return _opened; });
    }

    /// False if no thread came to the gate within the limit.
    bool AwaitReached() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, Limit, [this] { return _reached; });
    }

    void Open() {
        const std::scoped_lock lock(_mutex);
        _opened = true;
        _changed.notify_all();
    }

    /// Whether the thread held went on only because the limit had passed.
    bool TimedOut() {
        const std::scoped_lock lock(_mutex);
        return _timedOut;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _reached = false;
    bool _opened = false;
    bool _timedOut = false;
};

} // namespace support
