/*
 * Places an object's active child rectangles in a line or a grid, by giving each an anchor and an
 * offset. Sizes have to be settled before positions, so a line first measures its cells, which
 * also arranges nested layouts that fit their content, and then places them in a second pass.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine {
namespace {

template <class Visit>
void ForEachCell(const GameObject& object, Visit visit) {
    for (const GameObject& child : object.Children())
        if (RectTransform* cell = child.IsActive() ? FindPart<RectTransform>(child) : nullptr)
            visit(*cell);
}

/// A cell that fits its own content has to do so before its neighbours can be placed.
Vec2 Measure(const RectTransform& cell) {
    if (Layout* inner = FindPart<Layout>(cell.Object()); inner && inner->fitsContent)
        inner->Arrange();
    return cell.Size();
}

/// The bottom left and top right paddings.
Vec2 Near(const Insets& padding) {
    return {padding.left, padding.bottom};
}

Vec2 Far(const Insets& padding) {
    return {padding.right, padding.top};
}

void FitAlong(int dimension, GameObject& object, float length, const Insets& padding) {
    RectTransform& rect = RectTransform::Of(object);
    // Adding the shortfall, rather than setting the size, leaves the span between the anchors out
    // of the sum. With length 200, paddings of 10 and 10 and a current size of 150, it adds 70.
    rect.sizeDelta[dimension] += length + (Near(padding) + Far(padding) - rect.Size())[dimension];
}

} // namespace

void LineLayout::Arrange() {
    const int along = axis == Axis::Horizontal ? 0 : 1;
    float length = 0;
    ForEachCell(Object(), [&](const RectTransform& cell) { length += Measure(cell)[along] + spacing; });
    length = std::max(length - spacing, 0.f);
    if (fitsContent)
        FitAlong(along, Object(), length, padding);

    // Offsets are taken from the alignment point, so they hold whatever size the rectangle gets.
    const Vec2 inset = Near(padding) * (1.f - alignment) - Far(padding) * alignment;
    const float direction = axis == Axis::Horizontal ? 1 : -1;
    // A centred row of length 300 starts at -150 and runs right; a centred column starts at 150
    // and runs down.
    float edge = length * (0.5f - alignment[along] - direction / 2);
    ForEachCell(Object(), [&](RectTransform& cell) {
        const Vec2 size = cell.Size();
        Vec2 center = (0.5f - alignment) * size;
        center[along] = edge + direction * size[along] / 2;
        cell.Assign(alignment, inset + center);
        edge += direction * (size[along] + spacing);
    });
}

void GridLayout::Arrange() {
    constexpr float Tolerance = 0.01f; // a row that fits exactly must not break through rounding
    // At least 1, so that the column count never divides by zero.
    const Vec2 step = glm::max(cellSize + spacing, 1.f);
    const float width = LocalRectOf(Object()).Size().x - padding.left - padding.right;
    // The last cell needs no gap after it: a width of 320 with cells of 100 and gaps of 10 gives
    // 330 / 110, so 3 columns.
    const int columns = std::max(static_cast<int>((width + spacing.x + Tolerance) / step.x), 1);
    const Vec2 first{(padding.left - padding.right - static_cast<float>(columns - 1) * step.x) / 2,
                     -padding.top - cellSize.y / 2};
    int count = 0;
    ForEachCell(Object(), [&](RectTransform& cell) {
        cell.SetSize(cellSize);
        cell.Assign(Anchor::Top, first + Vec2(count % columns, -(count / columns)) * step);
        ++count;
    });
    // Rounded up: 7 cells in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    if (fitsContent)
        FitAlong(1, Object(), std::max(static_cast<float>(rows) * step.y - spacing.y, 0.f), padding);
}

} // namespace engine
