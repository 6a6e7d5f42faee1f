/*
 * Reduces sprites, rectangles and nine-slice panels to quads in the draw list. Quads and triangles
 * share one template, which maps the corners to screen space and adds the tint and the clip. The
 * painter is only read, so one painter can serve any number of draws.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

template <std::size_t Count>
void DrawPolygon(const Painter& painter, TextureId texture, const std::array<Vec2, Count>& corners,
                 const std::array<Vec2, Count>& uvs) {
    std::array<Corner, Count> polygon;
    for (std::size_t i = 0; i < Count; ++i)
        polygon[i] = {painter.toScreen.Point(corners[i]), uvs[i]};
    // Null stands for no clip; otherwise the pointer leads into the painter itself.
    painter.list->Add(texture, polygon, painter.tint, painter.clip ? &*painter.clip : nullptr);
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// The lines of a nine-slice grid: `rect`, and within it the borders at its least and its greatest corner.
std::array<Vec2, 4> GridOf(const Rect& rect, Vec2 low, Vec2 high) {
    return {rect.min, rect.min + low, rect.max - high, rect.max};
}

Rect CellOf(const std::array<Vec2, 4>& grid, int column, int row) {
    return {{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
}

} // namespace

void Painter::DrawTriangle(TextureId texture, const std::array<Vec2, 3>& corners,
                           const std::array<Vec2, 3>& uvs) const {
    DrawPolygon(*this, texture, corners, uvs);
}

void Painter::DrawQuad(TextureId texture, const std::array<Vec2, 4>& corners,
                       const std::array<Vec2, 4>& uvs) const {
    DrawPolygon(*this, texture, corners, uvs);
}

void Painter::DrawRect(TextureId texture, const Rect& rect, const Rect& uv) const {
    DrawQuad(texture, CornersOf(rect), CornersOf(uv));
}

void Painter::DrawSprite(Sprite sprite) const {
    if (sprite)
        DrawRect(sprite.Info().texture, sprite.Info().bounds, sprite.Info().uv);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect) const {
    if (!sprite)
        return;
    const SpriteInfo& info = sprite.Info();
    const Vec2 low(info.border.left, info.border.bottom);
    const Vec2 high(info.border.right, info.border.top);
    float fit = 1;
    // One factor serves both axes, so the corners keep their proportions. It can only fall:
    // borders of 30 and 30 in a width of 40 give 40 / 60, so each becomes 20 wide and the middle
    // column gets no width. An axis without borders is passed over, which also avoids dividing by
    // zero.
    for (const int axis : {0, 1})
        if (const float borders = low[axis] + high[axis]; borders > 0)
            fit = std::clamp(rect.Size()[axis] / borders, 0.f, fit);

    // The texture grid uses the borders unshrunk, so a shrunken corner still shows the whole of
    // its art.
    const Vec2 uvPerPixel = info.uv.Size() / sprite.Size();
    const auto places = GridOf(rect, low * fit, high * fit);
    const auto uvs = GridOf(info.uv, low * uvPerPixel, high * uvPerPixel);
    // Without borders only the middle cell has a size, and a single quad is drawn.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const Rect cell = CellOf(places, column, row); cell.Size().x > 0 && cell.Size().y > 0)
                DrawRect(info.texture, cell, CellOf(uvs, column, row));
}

} // namespace engine
