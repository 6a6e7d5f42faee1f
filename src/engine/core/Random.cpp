/*
 * Scrambles a steadily stepped 64-bit counter into repeatable numbers, and shares two such
 * streams, seeded with the host's seed and its complement, so that draws from one leave the other
 * where it was.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {
namespace {

struct Streams {
    RandomStream game{Engine::Current().GetHost().seed};
    RandomStream cosmetic{~Engine::Current().GetHost().seed};
};

} // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, as the span may not fit an int: INT_MIN to INT_MAX is 4294967295.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    // The top 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / 0xFFFFFF);
}

int Random::Range(int min, int max) {
    return Singleton<Streams>().game.Range(min, max);
}

float Random::Range(float min, float max) {
    return Singleton<Streams>().game.Range(min, max);
}

RandomStream& Random::Cosmetic() {
    return Singleton<Streams>().cosmetic;
}

} // namespace engine
