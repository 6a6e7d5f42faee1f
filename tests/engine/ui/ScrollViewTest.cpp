/*
 * Drives a scrolling list with simulated touches, wheel turns and direct calls, once for each
 * axis, and measures how far its content has moved. The fixture lays out the list and runs frames
 * before a test touches it. Content of 1200 units in a view of 300 leaves 900 to scroll, so
 * offsets at rest run from 0 to 900.
 */
#include "engine/ui/ScrollView.h"

#include "UiTest.h"

namespace engine {
namespace {

/// Twelve buttons of 100 units, 'a' to 'l', in a view of 300 around the middle of the screen.
class ScrollViewTest : public UiTest, public testing::WithParamInterface<Axis> {
protected:
    ScrollViewTest() {
        content.Add<LineLayout>(GetParam()).fitsContent = true;
        for (char mark = 'a'; mark <= 'l'; ++mark)
            AddButton(AddBox(content, {100, 100}), mark);
        RunFrames();
    }

    /// Drags towards the far end of the list, ten units a frame, and stays down.
    Vec2 Drag(int frames, float step = 10) {
        Vec2 point = Middle;
        Pointer::Press(point);
        for (int i = 0; i < frames; ++i) {
            Pointer::Move(point += step * forward);
            RunFrames();
        }
        return point;
    }

    float Offset() const { return glm::dot(content.LocalPosition(), forward); }

    // Content moves up, or to the left, to show later buttons, so a positive offset means the same
    // on both axes.
    const Vec2 forward = GetParam() == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
    ScrollView& view = ScrollView::AddTo(AddBox(canvas, {300, 300}), GetParam());
    GameObject& content = view.content->Object();
};

TEST_P(ScrollViewTest, ADragTakesThePressAndAFlickGlidesOn) {
    Pointer::Release(Drag(1, 5));
    RunFrames();
    EXPECT_EQ(std::exchange(clicks, {}), "b") << "a shaky tap is still a tap";

    const Vec2 end = Drag(10);
    // Holding still before the release uses up the speed of the drag; the next drag is released at
    // once and glides.
    RunSeconds(0.5);
    Pointer::Release(end);
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 100, 0.5) << "the finger had stopped";

    Pointer::Release(Drag(10));
    RunFrames(5);
    EXPECT_GT(Offset(), 220);
    EXPECT_EQ(Tap(Middle), "") << "the touch only stops the glide";
    const float stopped = Offset();
    RunSeconds(1);
    EXPECT_EQ(Offset(), stopped);
}

TEST_P(ScrollViewTest, SpringsBackFromAnEndAndWhenTheContentShrinks) {
    const Vec2 end = Drag(10, -10);
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
    Pointer::Release(end);
    RunSeconds(1);
    EXPECT_EQ(Offset(), 0);

    view.SetProgress(1);
    EXPECT_EQ(Tap(Middle), "k");
    // Four buttons of 100 remain, so the furthest offset falls from 900 to 100.
    while (content.ChildCount() > 4)
        content.Child(4).DestroyImmediately();
    RunSeconds(1);
    EXPECT_EQ(Offset(), 100);
}

TEST_P(ScrollViewTest, WheelAndRevealMoveTheViewAndItsThumb) {
    GameObject& thumb = AddBox(view.Object(), {8, 8});
    view.thumb = RectTransform::Of(thumb);
    // The point lies over 'd', 50 units beyond the view's edge.
    EXPECT_EQ(Tap(Middle - 200.f * forward), "") << "outside the mask";

    Pointer::Wheel(Middle, -2);
    RunSeconds(3);
    EXPECT_NEAR(Offset(), 220, 15);

    view.Reveal(RectTransform::Of(content.Child(11)));
    EXPECT_FLOAT_EQ(view.Progress(), 1);
    RunFrames();
    // The thumb takes the visible share of the view's length, 300 * 300 / 1200 = 75, and keeps its
    // thickness of 8.
    EXPECT_EQ(Pixels(thumb), (GetParam() == Axis::Vertical ? std::array{442, 330, 450, 405}
                                                           : std::array{375, 330, 450, 338}));
    // 'f' spans 500 to 600 and the view shows 900 to 1200, so it moves back just to the near edge
    // of 'f'.
    view.Reveal(RectTransform::Of(content.Child(5)));
    EXPECT_FLOAT_EQ(Offset(), 500);
}

INSTANTIATE_TEST_SUITE_P(BothWays, ScrollViewTest, testing::Values(Axis::Vertical, Axis::Horizontal));

} // namespace
} // namespace engine
