/*
 * Renders small canvases and checks the result, either by reading pixels from a screenshot or by
 * counting how often a graphic is asked to draw. Frames are run first so that the layout is
 * settled before anything is looked at. Boxes are placed from the middle of a 600 by 960 screen
 * with y upwards, while screenshots count y from the top.
 */
#include "UiTest.h"
#include "engine/render/Frame.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

struct CountingGraphic : Graphic {
    explicit CountingGraphic(int& counter) : draws(counter) {}
    void Draw(const Painter&, const Rect&) const override { ++draws; }

    int& draws;
};

class CanvasDrawingTest : public UiTest {
protected:
    static Image& Fill(GameObject& object, Color color) {
        Image& image = object.Add<Image>(Sprite("ui/kit/white"), ImageFit::Stretch);
        image.color = color;
        return image;
    }

    static constexpr Color Red{1, 0, 0}, Black{0, 0, 0};
};

TEST_F(CanvasDrawingTest, OrdersGroupsMasksAndLooksShowInThePicture) {
    GameObject& window = AddBox(canvas, {100, 100});
    window.Add<RectMask>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    Fill(AddBox(window, {400, 400}), Black);
    Button& button = AddButton(Fill(AddBox(canvas, {100, 100}, {0, 200}), {}).Object(), 'a');
    // Added last but sorted at -1, so the red lies beneath everything else.
    Fill(AddBox(AddCanvas(-1), {700, 1000}), Red);
    RunFrames();

    const Screenshot shot = Screenshot::Take();
    // The window spans x 250 to 350. At 345, half-transparent black over red gives 0.5; at 355,
    // the mask has cut the black away.
    EXPECT_NEAR(shot.At(345, 480).r, 0.5, 0.02);
    EXPECT_EQ(shot.At(355, 480), Red);
    EXPECT_EQ(shot.At(300, 280), Color());
    button.SetInteractable(false);
    EXPECT_LT(Screenshot::Take().At(300, 280).g, 0.7);
}

TEST_F(CanvasDrawingTest, TheCircleRevealCoversAllButItsCircle) {
    Fill(AddBox(canvas, {700, 1000}), Red);
    Material& material = Fill(AddBox(canvas, {960, 960}), Black).material;
    material.effect = MaterialEffect::CircleReveal;
    material.SetFloat("_CenterX", 0.25f);
    material.SetFloat("_CenterY", 0.75f);
    RunFrames();
    // No radius is set yet, so even the circle's centre is covered.
    EXPECT_EQ(Screenshot::Take().At(150, 240), Black);

    // The centre is a fraction of the screen, not of the box: 0.25 * 600 = 150 across and 0.75 of
    // the height from the bottom, 240 from the top. The radius is a fraction of the height, 0.125
    // * 960 = 120, so 265 (115 away) shows red and 273 (123 away) is black.
    material.SetFloat("_Radius", 0.125f);
    const Screenshot shot = Screenshot::Take();
    for (const auto& [x, y] : {std::pair{150, 240}, {265, 240}, {150, 355}, {231, 321}})
        EXPECT_EQ(shot.At(x, y), Red) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{273, 240}, {150, 363}, {238, 328}, {0, 0}, {599, 959}})
        EXPECT_EQ(shot.At(x, y), Black) << x << ", " << y;
}

TEST_F(CanvasDrawingTest, HiddenAndScrolledAwayWidgetsAreNotDrawn) {
    int draws = 0;
    const auto drawsOfAFrame = [&] {
        RunFrames();
        ComposeFrame();
        return std::exchange(draws, 0);
    };
    GameObject& list = AddBox(canvas, {100, 300});
    GameObject& content = ScrollView::AddTo(list).content->Object();
    content.Add<LineLayout>(Axis::Vertical).fitsContent = true;
    for (int i = 0; i < 50; ++i)
        AddBox(content, {100, 100}).AddChild("picture").Add<CountingGraphic>(draws);
    EXPECT_EQ(drawsOfAFrame(), 4) << "three that show, and one that may hang over";

    list.Add<CanvasGroup>().alpha = 0;
    EXPECT_EQ(drawsOfAFrame(), 0);
    // Made visible again, so that the next zero can only come from the disabled canvas.
    list.Get<CanvasGroup>()->alpha = 1;
    canvas.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(drawsOfAFrame(), 0);
}

} // namespace
} // namespace engine
