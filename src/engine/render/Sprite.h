#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

/// In the world, this many pixels of the art are one unit. On a canvas, a pixel is a unit.
constexpr float PixelsPerUnit = 100;

using TextureId = int;

/// Nine-slice borders, or a padding.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct SpriteInfo {
    std::string name;
    TextureId texture = 0;
    /// `uv.min` is the texture coordinate of the bottom left corner, `uv.max` that of the top right.
    Rect uv;
    /// In pixels of the art, around the pivot, y up.
    Rect bounds;
    Insets border;
};

/// A picture in an atlas, or none. A cheap value that is good for the life of the engine.
class Sprite {
public:
    Sprite() = default;
    /// Such as "ui/kit/panel". Throws if there is no such sprite.
    explicit Sprite(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _info != nullptr; }
    const SpriteInfo& Info() const { return *_info; }
    /// The last part of its name: "panel".
    std::string_view ShortName() const;
    /// In pixels of the art.
    Vec2 Size() const { return _info->bounds.Size(); }

    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* _info = nullptr;
};

} // namespace engine
