#pragma once

#include <optional>
#include <random>

namespace levelmaker {

/// Plays a level by searching, whenever the miner is ready, every moment of the coming swing for the
/// throw that earns the most money a second, with a look behind what the throw would clear away. It reads
/// the real map and throws through the level screen, so what it earns is what the game pays.
class Planner {
public:
    /// Variant 0 always takes the best throw; the others sometimes take one of the next best, each in a
    /// sequence of its own, so that several variants search different schedules.
    explicit Planner(int variant = 0);

    /// Once a frame, before the frame runs.
    void Update();

private:
    struct Throw {
        float rotation = 0;
        int direction = 0;
        /// Frames after which the swing has surely passed it.
        int deadline = 0;
    };

    std::optional<Throw> Choose() const;

    int _variant;
    mutable std::mt19937 _choices;
    std::optional<Throw> _throw;
    int _frames = 0;
};

} // namespace levelmaker
