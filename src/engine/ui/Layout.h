#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Places the active children of its object, each frame, by anchoring them. Their local positions stay
/// free for effects, and their own anchors are overruled.
class Layout : public WidgetPart<WidgetRole::Layout> {
public:
    Insets padding;
    /// Makes the object's own rectangle as large as what it holds, along the direction in which it grows.
    bool fitsContent = false;

    virtual void Arrange() = 0;
};

enum class Axis { Horizontal, Vertical };

/// A row from the left or a column from the top, of children that keep their sizes.
class LineLayout : public Layout {
public:
    explicit LineLayout(Axis direction = Axis::Horizontal, float gap = 0) : axis(direction), spacing(gap) {}

    Axis axis;
    float spacing;
    /// Where the line sits in the rectangle.
    Vec2 alignment = Anchor::Center;

    void Arrange() override;
};

/// Rows of equal cells from the top, as many to a row as fit, centred. It sizes its children.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cell = {100, 100}, Vec2 gap = {}) : cellSize(cell), spacing(gap) {}

    Vec2 cellSize;
    Vec2 spacing;

    void Arrange() override;
};

} // namespace engine
