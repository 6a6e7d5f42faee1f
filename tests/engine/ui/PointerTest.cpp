/*
 * Checks which control a tap reaches and when a press becomes a click. Buttons add their letter to
 * a shared string as they are clicked, so the string shows both who was hit and in what order.
 * Presses and releases are taken in by the frames that follow, which lets a test change the scene
 * between the two or queue several taps for a single frame.
 */
#include "UiTest.h"

namespace engine {
namespace {

using PointerTest = UiTest;

TEST_F(PointerTest, OnlyTheFrontmostReceiverGetsATap) {
    GameObject& overlay = AddCanvas(100);
    Button& front = AddButton(AddBox(overlay, {50, 50}), 'f');
    AddButton(AddBox(canvas, {300, 300}), 'a');
    AddButton(AddBox(canvas, {200, 200}), 'b');
    // The offsets apply to both axes: 80 is outside f (half size 25), 140 is outside b (100) but
    // inside a (150), and 200 misses them all.
    EXPECT_EQ(Tap(Middle) + Tap(Middle + 80.f) + Tap(Middle + 140.f) + Tap(Middle + 200.f), "fba");

    front.SetInteractable(false);
    EXPECT_EQ(Tap(Middle), "") << "a dimmed button still swallows the tap";
    front.SetInteractable(true);
    auto& group = overlay.Add<CanvasGroup>();
    group.interactable = false;
    EXPECT_EQ(Tap(Middle), "");
    // A group that is merely not interactable still swallows taps; only this lets them through to
    // the canvas behind.
    group.blocksTaps = false;
    EXPECT_EQ(Tap(Middle), "b");
    group.Remove();
    overlay.Get<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Tap(Middle), "b");
}

TEST_F(PointerTest, ClicksBubbleFromGraphicsAndStopAtMasks) {
    GameObject& button = AddBox(canvas, {100, 100});
    AddButton(button, 'a');
    // The image lies wholly outside its button, from 80 to 120 across, yet its tap goes up to the
    // button until the mask cuts it off.
    AddBox(button, {40, 40}, {100, 0}).Add<Image>().catchesTaps = true;
    EXPECT_EQ(Tap(Middle + Vec2(100, 0)), "a");
    button.Add<RectMask>();
    EXPECT_EQ(Tap(Middle + Vec2(100, 0)), "");
    button.SetLocalScale(0);
    EXPECT_EQ(Tap(Middle), "");
}

TEST_F(PointerTest, AnInterruptedPressClicksNothing) {
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> interruptions{
        {"destroyed", [](GameObject& button) { button.Destroy(); }},
        {"hidden", [](GameObject& button) { button.SetActive(false); }},
        {"moved away", [](GameObject& button) { button.SetLocalPosition({200, 0}); }},
        {"covered", [this](GameObject& button) { AddButton(AddBox(*button.Parent(), {90, 90}), 'c'); }},
        {"dimmed", [](GameObject& button) { button.Get<Button>()->SetInteractable(false); }},
        {"cancelled", [](GameObject&) { Pointer::Cancel(); }},
        {"app paused",
         [](GameObject&) {
             Engine::Current().SetPaused(true);
             Engine::Current().SetPaused(false);
         }},
    };
    // Fills the screen behind the tested button. A release that lands on it must not click it, as
    // the press began elsewhere.
    AddButton(AddBox(canvas, {600, 960}), 'b');
    for (const auto& [name, interrupt] : interruptions) {
        GameObject& layer = AddCanvas(1);
        // Held as a Ref because one of the interruptions destroys the button.
        const Ref<Button> button = AddButton(AddBox(layer, {100, 100}), 'a');
        Pointer::Press(Middle);
        RunFrames();
        EXPECT_EQ(button->Look(), ControlLook::Pressed);
        interrupt(button->Object());
        RunFrames();
        Pointer::Release(Middle);
        RunFrames();
        EXPECT_EQ(clicks, "") << name;
        EXPECT_TRUE(!button || button->Look() != ControlLook::Pressed) << name;
        layer.DestroyImmediately();
    }
}

TEST_F(PointerTest, ASecondTapInTheSameFrameLandsOnWhatTheFirstOpened) {
    AddButton(AddBox(canvas, {100, 100}, {50, 50}, Anchor::BottomLeft), 'a').onClick.Connect([this] {
        AddButton(AddBox(canvas, {100, 100}, {50, 50}, Anchor::BottomLeft), 'b');
        throw std::runtime_error("listener");
    });
    // Both taps are queued before a frame runs, so the target of the second must be looked up only
    // after the first has been handled. The listener's exception must not stop that.
    for (int i = 0; i < 2; ++i) {
        Pointer::Press({50, 50});
        Pointer::Release({50, 50});
    }
    RunFrames();
    EXPECT_EQ(clicks, "ab");
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre("listener"));
}

TEST_F(PointerTest, AControlThatClicksOnPressDoesSoOnce) {
    AddButton(AddBox(canvas, {100, 100}), 'a').clicksOnPress = true;
    Pointer::Press(Middle);
    RunFrames();
    EXPECT_EQ(clicks, "a");
    Pointer::Release(Middle);
    RunFrames();
    EXPECT_EQ(clicks, "a");
}

TEST_F(PointerTest, AToggleReportsChangesOnly) {
    auto& toggle = AddBox(canvas, {100, 100}).Add<Toggle>();
    toggle.checkmark = toggle.Object().AddChild("check");
    toggle.onValueChanged.Connect([this](bool on) { clicks += on ? '1' : '0'; });
    EXPECT_EQ(Tap(Middle), "1");
    // The toggle is already on, so this reports nothing; the next tap is the change to off.
    toggle.SetOn(true);
    EXPECT_EQ(Tap(Middle), "0");
    EXPECT_FALSE(toggle.checkmark->IsActive());
}

} // namespace
} // namespace engine
