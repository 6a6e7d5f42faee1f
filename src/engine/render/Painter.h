#pragma once

#include "engine/render/Sprite.h"

#include <array>
#include <optional>

namespace engine {

class DrawList;

/// What a renderer or a widget draws with, in its own local space. A small value: derive one for each
/// child rather than changing it.
struct Painter {
    DrawList* list = nullptr;
    /// From local space to screen pixels, y up.
    Affine toScreen;
    Color tint;
    /// In screen pixels. Triangles are cut to it, so clipping costs no draw call.
    std::optional<Rect> clip;

    Painter Within(const Affine& local) const { return {list, toScreen * local, tint, clip}; }
    Painter Tinted(Color color) const { return {list, toScreen, tint * color, clip}; }

    void DrawTriangle(TextureId texture, const std::array<Vec2, 3>& corners,
                      const std::array<Vec2, 3>& uvs) const;
    /// Corners go round the quad: bottom left, bottom right, top right, top left.
    void DrawQuad(TextureId texture, const std::array<Vec2, 4>& corners,
                  const std::array<Vec2, 4>& uvs) const;
    /// `uv` as in `SpriteInfo`.
    void DrawRect(TextureId texture, const Rect& rect, const Rect& uv) const;
    /// With its pivot on the origin, a pixel of the art to a unit.
    void DrawSprite(Sprite sprite) const;
    /// Stretched over `rect`, keeping its nine-slice borders; they shrink evenly if they do not fit.
    void DrawSliced(Sprite sprite, const Rect& rect) const;
};

} // namespace engine
