/*
 * Works out rectangles from anchors, pivot and `sizeDelta`. A size is the span between the anchors
 * plus `sizeDelta`, and the span asks the parent for its size, up to a canvas or to anchors that
 * coincide. The place is split in two: the local position, and an origin that `SettleIn` sets from
 * the parent's rectangle and the offset a layout assigned.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Unlike `FindPart`, it finds a disabled one too: a hidden canvas keeps its size.
template <class T>
T* FindAny(const GameObject& object) {
    for (const auto& component : ComponentsPlaying(object, T::CanvasRole))
        if (component->RoleOnCanvas() == T::CanvasRole)
            return static_cast<T*>(component.get());
    return nullptr;
}

Affine CanvasToScreen(const GameObject& widget) {
    if (const Canvas* canvas = FindAny<Canvas>(widget))
        return canvas->ToScreen();
    return widget.Parent() ? CanvasToScreen(*widget.Parent()) : Affine();
}

} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    RectTransform* existing = FindAny<RectTransform>(object);
    return existing ? *existing : object.Add<RectTransform>();
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = anchor;
    SetOffsets(offset - size / 2.f, offset + size / 2.f);
    sizeDelta = size; // exactly, whatever the rounding
    return *this;
}

RectTransform& RectTransform::Stretch(Insets margin) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    // In a parent 200 wide, margins of 10 and 20 make `sizeDelta.x` -30 and the width 170.
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    return *this;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // The local position now holds the whole offset; one left from a layout would be added to it.
    _assignedOffset = {};
    Object().SetLocalPosition(min + pivot * sizeDelta);
}

Vec2 RectTransform::Size() const {
    const Canvas* canvas = FindAny<Canvas>(Object());
    return canvas ? canvas->LocalRect().Size() : Span() + sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - Span();
}

Rect RectTransform::LocalRect() const {
    const Canvas* canvas = FindAny<Canvas>(Object());
    return canvas ? canvas->LocalRect() : AroundPivot(Size());
}

Rect RectTransform::ScreenRect() const {
    return (CanvasToScreen(Object()) * Object().ToWorld()).Bounds(LocalRect());
}

void RectTransform::Assign(Vec2 anchor, Vec2 offset) {
    // Read before the anchors change, because the size depends on their span. Afterwards the span
    // is zero and `sizeDelta` is the whole size.
    const Vec2 size = Size();
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    // From the centre to the pivot: with a pivot at the left edge and a width of 100, the origin
    // goes 50 to the left of the centre.
    _assignedOffset = offset + (pivot - 0.5f) * size;
}

Rect RectTransform::SettleIn(const Rect& parent) {
    const Vec2 room = parent.Size();
    const Vec2 span = (anchorMax - anchorMin) * room;
    Object().SetOrigin(parent.min + anchorMin * room + pivot * span + _assignedOffset);
    return AroundPivot(span + sizeDelta);
}

Vec2 RectTransform::Span() const {
    // Also ends the walk up through the parents.
    if (anchorMin == anchorMax || !Object().Parent())
        return {};
    return (anchorMax - anchorMin) * LocalRectOf(*Object().Parent()).Size();
}

Rect LocalRectOf(const GameObject& object) {
    if (const RectTransform* rect = FindAny<RectTransform>(object))
        return rect->LocalRect();
    const Canvas* canvas = FindAny<Canvas>(object);
    return canvas ? canvas->LocalRect() : Rect();
}

} // namespace engine
