/*
 * Builds, inverts and applies 2D transforms, and computes gradient noise.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {
namespace {

Vec2 Gradient(Vec2 corner) {
    // Converted by way of a signed integer, so that negative corners wrap instead of being
    // undefined.
    auto hash = static_cast<std::uint32_t>(static_cast<std::int64_t>(corner.x)) * 0x9E3779B1u ^
                static_cast<std::uint32_t>(static_cast<std::int64_t>(corner.y)) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    const float angle = Radians(static_cast<float>((hash ^ hash >> 13) % 360));
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Both at once, for every moving object in every frame; the values are those of `sin` and `cos`.
    float sin = 0;
    float cos = 1;
    ::sincosf(Radians(degrees), &sin, &cos);
    // 90 degrees with scale {2, 1} sends the x axis to about {0, 2} and the y axis to {-1, 0}.
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {.origin = -origin};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Needs the inverted axes set above.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values give the extent whatever the signs: a unit square turned by 45 degrees needs
    // a box about 1.41 wide.
    return Rect::Around(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

float PerlinNoise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2{x, y});
    const Vec2 offset = Vec2{x, y} - cell;
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
    const Vec2 blend = offset * offset * offset * (offset * (offset * 6.f - 15.f) + 10.f);
    const auto at = [&](Vec2 corner) { return glm::dot(Gradient(cell + corner), offset - corner); };
    const float noise =
        Lerp(Lerp(at({0, 0}), at({1, 0}), blend.x), Lerp(at({0, 1}), at({1, 1}), blend.x), blend.y);
    // Unit gradients keep the noise within about ±0.707, which the division brings to ±0.5; the
    // clamp catches rounding. Whole-number points give 0.5.
    return std::clamp(0.5f + noise / std::numbers::sqrt2_v<float>, 0.f, 1.f);
}

} // namespace engine
