#pragma once

#include <chrono>

namespace engine {

/// Spaces frames evenly. Where the display's own rhythm already does, it finds no time left to wait.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : _due(start) {}

    /// When to begin the frame after one that ended at `now`. A slightly late frame is made up for; a stall
    /// is not, or the game would race afterwards.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        _due += period;
        if (_due + period < now)
            _due = now;
        return _due;
    }

private:
    Clock::time_point _due;
};

} // namespace engine
