#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

struct PixelSize {
    /// From "600x960". Nothing unless both sides are from 1 to 8192.
    static std::optional<PixelSize> Parse(std::string_view text);

    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The part of a window that shows the game; the rest is bars.
struct Picture {
    /// As large as fits, centred, and from 9:21 to 600:960 in shape.
    static Picture Within(PixelSize window);

    /// In pixels from the window's top left.
    int left = 0;
    int top = 0;
    PixelSize size;

    /// From pixels of the window to those of the `Screen`.
    Vec2 ToScreen(Vec2 point) const { return Vec2(point.x - left, top + size.height - point.y); }
    bool operator==(const Picture&) const = default;
};

} // namespace engine
