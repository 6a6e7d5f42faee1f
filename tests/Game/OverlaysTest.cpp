/*
 * Checks when the overlays hold taps back and when the tasks behind them end. Screen cover is
 * judged by hit-testing two opposite corners, while completions finished by hand and simulated
 * seconds settle the order of events.
 */
#include "content/Overlays.h"

#include "engine/Scene.h"
#include "engine/ui/Pointer.h"
#include "framework/BlockDialog.h"
#include "framework/TransitionLayer.h"
#include "support/EngineTest.h"

namespace Kestrune {
namespace {

class OverlaysTest : public support::EngineTest {
protected:
    OverlaysTest() { content::RegisterOverlays(); }

    bool IsCovered() {
        // Frames run first so that an overlay can appear or go; pending tasks move on as well.
        RunFrames();
        return Pointer::HitTest({1, 1}) && Pointer::HitTest({599, 959});
    }

    static std::exception_ptr Failure() { return std::make_exception_ptr(std::runtime_error("failed")); }
};

TEST_F(OverlaysTest, EachBlockedActionKeepsTapsOutUntilItEndsHoweverItEnds) {
    const Completion<int> first, second;
    const Task<int> succeeding = BlockDialog::Block([first] { return first.GetTask(); });
    const Task<int> failing = BlockDialog::Block([second] { return second.GetTask(); });
    first.Complete(7);
    EXPECT_EQ(succeeding.Result(), 7);
    // The second action is still running, so the end of the first must not lift the cover.
    EXPECT_TRUE(IsCovered());

    second.Fail(Failure());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(BlockDialog::Block([] { return Scenes::Root().ChildCount(); }), 2u);
    EXPECT_FALSE(IsCovered());
}

TEST_F(OverlaysTest, ABlockedActionMayOutliveItsScene) {
    Scenes::Register("Other", [](GameObject&) {});
    const Task<> load = BlockDialog::Block([] { return Scenes::Load("Other"); });
    // Asked before the task is inspected, because the frames it runs let the load finish.
    EXPECT_FALSE(IsCovered());
    EXPECT_TRUE(load.HasSucceeded());
}

TEST_F(OverlaysTest, AFadeUncoversTheScreenBeforeItPassesAFailureOn) {
    float alphaInAction = 0;
    // Without `co_await` or `co_return` this is an ordinary function, so the exception leaves the
    // call itself and not a returned task.
    const Task<> fade = TransitionLayer::Fade(0.5f, [&]() -> Task<> {
        alphaInAction = TransitionLayer::GetInstance().Object().Find("image")->Get<Image>()->color.a;
        std::rethrow_exception(Failure());
    });
    // Half a second to cover and half to uncover: at 0.9 s the failure is held back, at 1.1 s it
    // comes out.
    RunSeconds(0.9);
    EXPECT_EQ(alphaInAction, 1);
    EXPECT_TRUE(IsCovered() && !fade.IsDone());

    RunSeconds(0.2);
    EXPECT_FALSE(IsCovered());
    EXPECT_THROW(fade.Result(), std::runtime_error);
}

TEST_F(OverlaysTest, AFadeThatIsCutShortEndsAtOnce) {
    const Task<> out = TransitionLayer::FadeOut(0.5f);
    EXPECT_FALSE(IsCovered());
    const Task<> in = TransitionLayer::FadeIn(1);
    // The newer fade ends the older task as a success, so nobody waiting on it hangs.
    EXPECT_TRUE(out.HasSucceeded());

    RunSeconds(1.1);
    EXPECT_TRUE(in.HasSucceeded() && IsCovered());
}

} // namespace
} // namespace Kestrune
