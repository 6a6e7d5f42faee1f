/*
 * Computes world places lazily: a change marks an object and its descendants stale, and the next
 * read refreshes it, asking its parents first. Setters in world terms convert through the parent's
 * inverse into local values.
 */
#include "engine/scene/Transform.h"

#include <utility>

namespace engine {
namespace {

// Counterclockwise from the y axis: (0, 1) gives 0 and (-1, 0) gives 90.
float AngleOfUp(Vec2 up) {
    return Degrees(std::atan2(-up.x, up.y));
}

// Mirroring is put on x alone, so an unrotated scale of (1, -1) reads as (-1, 1) with a half turn.
Vec2 ScaleOf(const Affine& affine) {
    return {std::copysign(glm::length(affine.x), affine.Determinant()), glm::length(affine.y)};
}

} // namespace

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(FromWorldToParent().Point(position) - _origin);
}

float Transform::Rotation() const {
    return AngleOfUp(ToWorld().y);
}

void Transform::SetRotation(float degrees) {
    const Vec2 up = Affine::From({}, degrees, {1, 1}).y;
    // A negative y scale turns the axis round, so the target is flipped to make up for it.
    SetLocalRotation(AngleOfUp(FromWorldToParent().Vector(_scale.y < 0 ? -up : up)));
}

Vec2 Transform::Up() const {
    const Vec2 up = ToWorld().y;
    return up == Vec2() ? Vec2(0, 1) : glm::normalize(up);
}

Vec2 Transform::Scale() const {
    return ScaleOf(ToWorld());
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPlace) {
    const Affine before = ToWorld();
    _parentTransform = parent;
    // This mark still stands at the end, as only the new parent is refreshed below; the fields can
    // be written directly.
    MarkStale();
    if (!keepWorldPlace)
        return;
    const Affine local = FromWorldToParent() * before;
    _position = local.origin - _origin;
    _rotation = AngleOfUp(local.y);
    _scale = ScaleOf(local);
}

// The children of a stale transform are always stale too, so the walk stops early.
void Transform::MarkStale() {
    if (!std::exchange(_stale, true))
        MarkChildrenStale();
}

Affine Transform::FromWorldToParent() const {
    return _parentTransform ? _parentTransform->ToWorld().Inverse() : Affine();
}

void Transform::Refresh() const {
    const Affine local = Affine::From(_origin + _position, _rotation, _scale);
    _toWorld = _parentTransform ? _parentTransform->ToWorld() * local : local;
    _worldDepth = _parentTransform ? _depth + _parentTransform->Depth() : _depth;
    _stale = false;
}

} // namespace engine
