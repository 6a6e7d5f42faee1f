/*
 * Plays the UI animations in stepped time and checks them part-way and at the end, and checks how
 * layouts fit themselves to different screens. The animation tests build their objects in code,
 * start the effect and sample its state between calls of RunSeconds() or RunFrames(). The layout
 * tests set the current Screen first and then create a canvas, because the fitters and scalers
 * take their measure from it.
 */
#include "Game/UI/Effects/AnimationPatterns.h"
#include "Game/UI/Effects/CircleTransition.h"
#include "Game/UI/Effects/ShowUp.h"
#include "Game/UI/Fitters.h"
#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using UiEffectsTest = support::EngineTest;

TEST_F(UiEffectsTest, ADashWindsBackAndComesToRestOnTime) {
    GameObject& object = Scenes::CreateObject("dasher");
    const Sequence dash = AnimationPatterns::Dash1(object, {0, 0}, {100, 0}, 2);
    RunSeconds(0.75);
    // The dash goes from 0 to 100, so a negative x means it is still wound back, 15 behind its
    // start.
    EXPECT_FLOAT_EQ(object.LocalPosition().x, -15);
    // This makes 1.95 of the 2 seconds, just short of the end; the next 0.1 passes it.
    RunSeconds(1.2);
    EXPECT_TRUE(dash.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(dash.IsPlaying());
    EXPECT_EQ(object.LocalPosition(), Vec2(100, 0));
    EXPECT_EQ(object.LocalScale(), Vec2(1, 1));
}

TEST_F(UiEffectsTest, CardsFadeInOneAfterTheOtherAndActOnlyThen) {
    const Prefab card{"card", [](GameObject& object) {
                          object.Add<UiShowUpEffect>().canvasGroup = object.Add<CanvasGroup>();
                      }};
    UiShowUpEffectGroup& cards = Scenes::CreateObject("cards").Add<UiShowUpEffectGroup>();
    // The wait before the first card. At 0.35 the second card has begun to fade in and the third
    // has not.
    cards.firstDelay = 0.2f;
    for (int i = 0; i < 3; ++i)
        cards.Add(*Instantiate(card).Get<UiShowUpEffect>());
    const CanvasGroup& second = *cards.group[1]->canvasGroup;
    const CanvasGroup& third = *cards.group[2]->canvasGroup;

    // The second round restarts cards that are shown or on their way.
    for (int round = 0; round < 2; ++round) {
        // In the second round the third card may be part-way in from the first, so ShowUp() has to
        // put its alpha back to 0 before the delays run again.
        cards.ShowUp();
        RunSeconds(0.35);
        EXPECT_GT(second.alpha, 0);
        EXPECT_EQ(third.alpha, 0);
        EXPECT_FALSE(second.interactable);
        RunSeconds(1);
        // At 1.35 the second card has finished and takes input, while the third is still not ready
        // for it.
        EXPECT_TRUE(second.interactable);
        EXPECT_FALSE(third.interactable);
    }
}

TEST_F(UiEffectsTest, ContentAvoidsANotchAndItsBackgroundDoesNot) {
    Screen& screen = Screen::Current();
    screen = {.width = 1200, .height = 2400, .uncovered = Rect{{0, 60}, {1200, 2280}}};
    const GameObject& canvas = Instantiate({"canvas", [](GameObject& object) {
                                                object.Add<Canvas>();
                                                object.Add<CanvasScaler>();
                                                GameObject& safe = object.AddChild("safe");
                                                safe.Add<SafeAreaFitter>().rectTransform =
                                                    RectTransform::Of(safe);
                                                // The background is a child of the safe area, so it
                                                // has to reach beyond its parent to cover the whole
                                                // screen.
                                                safe.AddChild("background").Add<SafeAreaBackgroundFitter>();
                                            }});
    // The rectangles are read after a frame, once the layout has had its turn.
    RunFrames();
    for (const auto& [name, wanted] :
         {std::pair{"safe", screen.SafeArea()}, {"background", {{}, screen.Size()}}}) {
        const Rect rect = RectTransform::Of(*canvas.Find(name)).ScreenRect();
        // Adds up how far both corners are off, which leaves room for rounding in the scaled
        // layout.
        EXPECT_LT(glm::distance(rect.min, wanted.min) + glm::distance(rect.max, wanted.max), 0.1f) << name;
    }
}

TEST_F(UiEffectsTest, ARevealOpensStepByStepAndThenGetsOutOfTheWay) {
    GameObject& camera = Scenes::CreateObject("camera");
    camera.Add<Camera>();
    CircleTransition& reveal = *Instantiate({"reveal",
                                             [&camera](GameObject& object) {
                                                 auto& circle = object.Add<CircleTransition>();
                                                 circle.canvas = object.Add<Canvas>();
                                                 circle.canvasRectTransform = RectTransform::Of(object);
                                                 circle.blackScreen = object.AddChild("black").Add<Image>();
                                                 circle.cam = camera.Get<Camera>();
                                                 circle.target = camera;
                                                 circle.zoomSteps = {0.3f, 0.6f, 1.2f};
                                                 circle.zoomDuration = {0.2f, 0.1f, 0.3f};
                                                 // Each step has a radius, a duration and a delay at
                                                 // the same index. The durations add up to 0.6 and
                                                 // the delays to 0.3, so the whole reveal takes 0.9
                                                 // seconds.
                                                 circle.zoomDelay = {0.1f, 0, 0.2f};
                                             }})
                                    .Get<CircleTransition>();
    bool opened = false;
    reveal.StartReveal([&opened] { opened = true; });
    std::vector<float> radii;
    // The radius is noted before each frame runs, so the first entry is the closed circle at 0.
    // The limit of 60 frames stops the loop if the callback never comes.
    for (int frame = 0; frame < 60 && !opened; ++frame, RunFrames())
        radii.push_back(reveal.blackScreen->material.GetFloat("_Radius"));

    EXPECT_TRUE(opened);
    EXPECT_FALSE(reveal.canvas->IsEnabled());
    EXPECT_TRUE(std::ranges::is_sorted(radii));
    EXPECT_EQ(radii.front(), 0);
    // Compares exactly, so each step has to land on its radius for at least one frame and not just
    // pass it.
    for (const float reached : {0.3f, 0.6f, 1.2f})
        EXPECT_THAT(radii, testing::Contains(reached));
    // At 60 frames a second, 0.9 seconds are 54 entries, and the tolerance allows 3 either way.
    EXPECT_NEAR(static_cast<double>(radii.size()) / 60, 0.9, 0.05);
}

TEST_F(UiEffectsTest, TheCanvasFollowsTheHeightOfScreensWiderThanTheReference) {
    // Width divided by height is 0.625, 0.667 and 0.429. The middle screen alone is wide enough to
    // match by height, so the change lies between the first two.
    for (const auto& [width, height, match] :
         {std::tuple(600, 960, 0.f), {720, 1080, 1.f}, {540, 1260, 0.f}}) {
        // Set before the canvas exists: the match is checked right after creation, with no frame
        // in between.
        Screen::Current() = {.width = width, .height = height};
        const GameObject& canvas = Instantiate({"canvas", [](GameObject& object) {
                                                    object.Add<Canvas>();
                                                    object.Add<AutoCanvasScaler>().canvasScaler =
                                                        object.Add<CanvasScaler>();
                                                }});
        EXPECT_EQ(canvas.Get<CanvasScaler>()->matchWidthOrHeight, match) << width << "x" << height;
    }
}

} // namespace
} // namespace Game
