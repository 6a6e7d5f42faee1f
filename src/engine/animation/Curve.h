#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
struct Key {
    float time = 0;
    T value{};
    /// Of the way to the next key.
    Ease ease = Ease::Smooth;
};

/// Keys in order of time.
template <class T>
using Curve = std::vector<Key<T>>;

/// The curve must have a key. Before the first and after the last, that key holds.
template <class T>
T Sample(const Curve<T>& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Key<T>::time);
    if (next == curve.begin())
        return next->value;
    const Key<T>& key = *(next - 1);
    if (next == curve.end())
        return key.value;
    return Lerp(key.value, next->value, Evaluate(key.ease, (time - key.time) / (next->time - key.time)));
}

/// Where an animation of this length stands after `elapsed` seconds.
inline float TimeWithin(float length, bool loops, float elapsed) {
    return loops && length > 0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

} // namespace engine
