#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

/// The picture, without the bars beside it, in pixels from its bottom left. The host sizes it.
struct Screen {
    static Screen& Current();

    int width = 600;
    int height = 960;
    /// Set where notches or curved corners cover part of the picture.
    std::optional<Rect> uncovered;

    /// What the game asks of the host.
    int targetFrameRate = 60;
    bool neverSleep = false;

    Vec2 Size() const { return {width, height}; }
    Rect SafeArea() const { return uncovered.value_or(Rect{{}, Size()}); }
    ScreenOrientation Orientation() const {
        return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
};

} // namespace engine
