#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Shows part of a larger child through its own rectangle. It follows drags, which take the press from a
/// button inside, glides on after them, springs back from its ends and obeys the mouse wheel.
class ScrollView : public Component {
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
};

} // namespace engine
