#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` if there is no such number.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The game's one source of chance, seeded by the host.
namespace Random {

int Range(int min, int max);
float Range(float min, float max);

/// A second stream, for what is only seen or heard: more sparks never change the next roll.
RandomStream& Cosmetic();

} // namespace Random

} // namespace engine
