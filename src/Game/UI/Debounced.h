#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"

namespace Game {

/// `action`, but at most once a second. It is for buttons that open another program: that takes a moment to
/// come up, and a double tap must not open it twice.
inline Action Debounced(Action action) {
    return [action = std::move(action), next = 0.0]() mutable {
        if (Time::Now() < next)
            return;
        next = Time::Now() + 1;
        action();
    };
}

} // namespace Game
