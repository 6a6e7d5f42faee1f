#pragma once

#include "engine/ui/Layout.h"

#include <optional>

namespace engine {

/// Shows part of a larger child through its own rectangle. It follows drags, which take the press from a
/// button inside, glides on after them, springs back from its ends and obeys the mouse wheel.
class ScrollView : public WidgetPart<WidgetRole::ScrollView> {
public:
    /// Adds a view with its mask to `object`, and a child "content" that hangs from the top (or the left)
    /// and is as wide (or as high) as the view. Give the content a layout that `fitsContent`.
    static ScrollView& AddTo(GameObject& object, Axis axis = Axis::Vertical);

    Ref<RectTransform> content;
    Axis axis = Axis::Vertical;
    /// Optional: a child on the view's far edge, kept sized and placed to show where the view is.
    Ref<RectTransform> thumb;

    /// 0 at the top (or left), 1 at the other end.
    float Progress() const;
    void SetProgress(float progress);
    /// Scrolls, at once, as little as brings a descendant into view.
    void Reveal(const RectTransform& descendant);

    /// What the pointer calls. Distances are in the view's own units.
    void BeginDrag();
    void Drag(Vec2 fromStart);
    void EndDrag() { _dragStart.reset(); }
    void Wheel(float notches);
    /// Stops a glide. True if it was so fast that the touch cannot have been meant for a button.
    bool Catch();

protected:
    void LateUpdate() override;
    void OnDisable() override { JumpTo(Offset()); }

private:
    /// The way the content moves as the view advances.
    Vec2 Forward() const { return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
    float Length(const Rect& rect) const { return std::abs(glm::dot(rect.Size(), Forward())); }
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    void JumpTo(float offset);
    void Glide(float seconds);
    void PlaceThumb();

    /// The offset at which the running drag began.
    std::optional<float> _dragStart;
    float _lastOffset = 0;
    float _velocity = 0;
};

} // namespace engine
