#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/WidgetPart.h"

namespace engine {

/// Points of a rectangle, as fractions of it from its bottom left.
namespace Anchor {
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
} // namespace Anchor

/// Makes an object a rectangle on a canvas, anchored in its parent's rectangle. The object's local
/// position is the offset of the pivot from the anchors, so it is moved, scaled and tweened like any
/// other. Sizes are always up to date; world positions are once the frame's layout has run.
class RectTransform : public WidgetPart<WidgetRole::Rect> {
public:
    /// The object's rectangle; one is added if it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    /// The size beyond the span between the anchors: the whole size where they coincide.
    Vec2 sizeDelta{100, 100};

    /// Pins it to one point of the parent, with its centre at `offset` from there.
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Covers the parent, less a margin.
    RectTransform& Stretch(Insets margin = {});
    /// Puts the bottom left corner at `min` from `anchorMin`, and the top right at `max` from `anchorMax`.
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright box around it, in pixels from the screen's bottom left.
    Rect ScreenRect() const;

    /// For layouts: anchors it to one point of the parent, with its centre at `offset` from there while
    /// its local position is zero.
    void Assign(Vec2 anchor, Vec2 offset);
    /// For the canvas: puts the object's origin on the anchors, and returns `LocalRect`.
    Rect SettleIn(const Rect& parent);

private:
    Vec2 Span() const;
    Rect AroundPivot(Vec2 size) const { return {-pivot * size, (1.f - pivot) * size}; }

    Vec2 _assignedOffset{};
};

/// The `LocalRect` of any object: the screen for a canvas, and one of no size if it has no rectangle.
Rect LocalRectOf(const GameObject& object);

} // namespace engine
