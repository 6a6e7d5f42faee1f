#include "engine/ui/Graphic.h"

#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int CircleSegments = 96;
/// The circle's edge is softened over this many pixels, by rings that fade towards the middle.
constexpr float FeatherWidth = 1.5f;
constexpr int FeatherRings = 6;

void DrawContained(const Painter& painter, const SpriteInfo& sprite, const Rect& rect) {
    const Vec2 ratio = rect.Size() / sprite.bounds.Size();
    const Vec2 size = sprite.bounds.Size() * std::min(ratio.x, ratio.y);
    painter.DrawRect(sprite.texture, Rect::Around(rect.Center(), size), sprite.uv);
}

void DrawCovering(const Painter& painter, const SpriteInfo& sprite, const Rect& rect) {
    const Vec2 ratio = rect.Size() / sprite.bounds.Size();
    const Vec2 shown = ratio / std::max(ratio.x, ratio.y);
    painter.DrawRect(sprite.texture, rect, Rect::Around(sprite.uv.Center(), sprite.uv.Size() * shown));
}

bool HasBorders(const SpriteInfo& sprite) {
    return sprite.border.left + sprite.border.top + sprite.border.right + sprite.border.bottom > 0;
}

/// In the colour of the sprite's middle, around the painter's origin.
void DrawRing(const Painter& painter, const SpriteInfo& sprite, float inner, float outer) {
    const Vec2 uv = sprite.uv.Center();
    Vec2 from{1, 0};
    for (int i = 1; i <= CircleSegments; ++i) {
        const float angle = Radians(360.f * static_cast<float>(i % CircleSegments) / CircleSegments);
        const Vec2 to{std::cos(angle), std::sin(angle)};
        painter.DrawQuad(sprite.texture, {from * inner, from * outer, to * outer, to * inner},
                         {uv, uv, uv, uv});
        from = to;
    }
}

void DrawOutsideCircle(const Painter& painter, const SpriteInfo& sprite, const Rect& rect,
                       const Material& material) {
    Rect box = painter.toScreen.Bounds(rect);
    const float radius = std::max(material.GetFloat("_Radius"), 0.f) * std::max(box.Size().x, box.Size().y);
    const Vec2 center =
        Vec2(material.GetFloat("_CenterX"), material.GetFloat("_CenterY")) * Screen::Current().Size();
    if (painter.clip)
        box = {glm::max(box.min, painter.clip->min), glm::min(box.max, painter.clip->max)};
    const float farthest = glm::length(glm::abs(center - box.Center()) + box.Extents());

    const Painter around{painter.list, {.origin = center}, painter.tint, box};
    // The margin covers what the flat sides of the outer rim cut off.
    DrawRing(around, sprite, radius, std::max(radius, farthest) * 1.01f);
    const auto edge = [radius](int ring) {
        return std::max(radius - FeatherWidth * static_cast<float>(ring) / FeatherRings, 0.f);
    };
    for (int ring = 1; ring <= FeatherRings; ++ring) {
        const float alpha = 1 - static_cast<float>(ring) / (FeatherRings + 1);
        DrawRing(around.Tinted(Color().WithAlpha(alpha)), sprite, edge(ring), edge(ring - 1));
    }
}

} // namespace

bool Graphic::IsCutAway(const Painter& painter, const Rect& rect) {
    return painter.clip && !painter.toScreen.Bounds(rect).Overlaps(*painter.clip);
}

void Image::Draw(const Painter& painter, const Rect& rect) const {
    const Painter tinted = painter.Tinted(color * material.tint);
    if (!sprite || tinted.tint.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || IsCutAway(painter, rect))
        return;
    const SpriteInfo& info = sprite.Info();
    if (material.effect == MaterialEffect::CircleReveal)
        DrawOutsideCircle(tinted, info, rect, material);
    else if (fit == ImageFit::Stretch)
        tinted.DrawRect(info.texture, rect, info.uv);
    else if (fit == ImageFit::Cover)
        DrawCovering(tinted, info, rect);
    else if (fit == ImageFit::Auto && HasBorders(info))
        tinted.DrawSliced(sprite, rect);
    else
        DrawContained(tinted, info, rect);
}

} // namespace engine
