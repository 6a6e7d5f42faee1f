/*
 * Checks the pixel rectangles that anchors, line layouts and grids produce on a 600 by 960 screen.
 * Each test builds a small tree, runs a frame and compares left, bottom, right and top, with y
 * upwards. Sizes are given in canvas units, which the canvas scaler turns into pixels.
 */
#include "engine/ui/Layout.h"

#include "UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;
using testing::ElementsAre;

TEST_F(LayoutTest, AnchorsFollowAResizedScreenAndLeaveTheLocalPositionAlone) {
    // The insets run left, top, right, bottom: 600 - 30 = 570 and 960 - 20 = 940.
    GameObject& panel = RectTransform::Of(canvas.AddChild("panel")).Stretch({10, 20, 30, 40}).Object();
    GameObject& badge = AddBox(panel, {40, 20}, {-20, -10}, Anchor::TopRight);
    RunFrames();
    EXPECT_THAT(Pixels(panel), ElementsAre(10, 40, 570, 940));
    EXPECT_THAT(Pixels(badge), ElementsAre(530, 920, 570, 940));

    Screen::Current().width = 300;
    Screen::Current().height = 700;
    // Matching the width, 300 / 600 gives a scale of 0.5 and a canvas of 600 by 1400. Less the
    // insets, that is 560 by 1340, known even before a frame runs.
    EXPECT_EQ(RectTransform::Of(panel).Size(), Vec2(560, 1340));
    RunFrames();
    EXPECT_THAT(Pixels(badge), ElementsAre(265, 680, 285, 690));
    EXPECT_EQ(badge.LocalPosition(), Vec2(-20, -10));

    canvas.Get<CanvasScaler>()->matchWidthOrHeight = 1;
    EXPECT_NEAR(RectTransform::Of(canvas).Size().y, 960, 0.01);
}

TEST_F(LayoutTest, NestedLinesFitTheirActiveChildrenInOneFrame) {
    GameObject& column = AddBox(canvas, {200, 0});
    auto& lines = column.Add<LineLayout>(Axis::Vertical, 10.f);
    lines.fitsContent = true;
    lines.alignment = Anchor::TopLeft;
    lines.padding = {5, 20, 0, 10};
    GameObject& row = AddBox(column, {0, 40});
    row.Add<LineLayout>(Axis::Horizontal, 4.f).fitsContent = true;
    AddBox(row, {30, 20});
    AddBox(row, {500, 20}).SetActive(false);
    GameObject& second = AddBox(row, {50, 20});
    GameObject& footer = AddBox(column, {100, 20});
    RunFrames();

    // The height is 20 + 40 + 10 + 20 + 10 = 100, with padding and spacing. The row is 30 + 4 + 50
    // = 84 wide, as its inactive child takes no room.
    EXPECT_THAT(Pixels(column), ElementsAre(200, 430, 400, 530));
    EXPECT_THAT(Pixels(row), ElementsAre(205, 470, 289, 510));
    EXPECT_THAT(Pixels(second), ElementsAre(239, 480, 289, 500));
    EXPECT_THAT(Pixels(footer), ElementsAre(205, 440, 305, 460));
}

TEST_F(LayoutTest, GridFillsCentredRowsAndGrowsDownwards) {
    GameObject& grid = AddBox(canvas, {350, 0});
    RectTransform::Of(grid).pivot = Anchor::Top;
    grid.Add<GridLayout>(Vec2(100, 50), Vec2(10, 20)).fitsContent = true;
    for (int i = 0; i < 4; ++i)
        AddBox(grid, {1, 1});
    RunFrames();

    // Three cells need 320 of the 350, four would need 430. The block is centred from x 140, and
    // the last, unfilled row starts at its left edge. The children's own sizes are overridden.
    EXPECT_THAT(Pixels(grid.Child(2)), ElementsAre(360, 430, 460, 480));
    EXPECT_THAT(Pixels(grid.Child(3)), ElementsAre(140, 360, 240, 410));
    EXPECT_EQ(RectTransform::Of(grid).Size(), Vec2(350, 120));
}

} // namespace
} // namespace engine
