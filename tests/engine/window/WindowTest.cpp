/*
 * Checks how the picture fits a window, how frames are timed, how mouse events become taps, and
 * how the main loop pauses and quits. The windows are real SDL windows on the offscreen driver,
 * which has to be chosen before a window is created. The loop tests record events in order and act
 * from inside the second frame.
 */
#include "engine/window/Window.h"
#include "engine/core/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/window/FramePacer.h"
#include "engine/window/MainLoop.h"
#include "support/EngineTest.h"

#include <csignal>
#include <thread>

#include <SDL.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(PictureTest, StaysPortraitInAnyWindow) {
    EXPECT_EQ(Picture::Within({500, 960}), (Picture{0, 0, {500, 960}}));
    // The widest picture is 5:8, so 1080 high gives 675 wide, and half of the remaining 1245 is
    // cut to 622. In the next case the tallest is 3:7: 300 wide gives 700 high.
    EXPECT_EQ(Picture::Within({1920, 1080}), (Picture{622, 0, {675, 1080}}));
    EXPECT_EQ(Picture::Within({300, 1000}), (Picture{0, 150, {300, 700}}));
    EXPECT_EQ(Picture::Within({1, 1}), (Picture{0, 0, {1, 1}}));
}

TEST(FramePacerTest, MakesUpForALateFrameButNotForAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    // At 50 frames a second one is due every 20 ms. A frame 5 ms late keeps its place at 40, so
    // the next is still due at 60; the stall until 900 starts a new count from there.
    EXPECT_EQ(pacer.NextFrame(start + 45ms, 50), start + 40ms);
    EXPECT_EQ(pacer.NextFrame(start + 48ms, 50), start + 60ms);
    EXPECT_EQ(pacer.NextFrame(start + 900ms, 50), start + 900ms);
    EXPECT_EQ(pacer.NextFrame(start + 903ms, 50), start + 920ms);
}

using WindowTest = support::EngineTest;

TEST_F(WindowTest, TheLeftButtonTapsThePictureBetweenTheBars) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("test", PixelSize{1000, 960});
    EXPECT_EQ(Screen::Current().Size(), Vec2(600, 960));

    GameObject& canvas = World::Current().SceneRoot().AddChild("canvas");
    canvas.Add<Canvas>();
    GameObject& corner = canvas.AddChild("top left");
    RectTransform::Of(corner).Place({0, 1}, {}, {200, 200});
    int clicks = 0;
    corner.Add<Button>().onClick.Connect([&] { ++clicks; });
    RunFrames();
    const auto clicksAt = [&](int x, int y, Uint8 button) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {.type = type, .button = button, .x = x, .y = y}};
            SDL_PushEvent(&event);
        }
        window.HandleEvents();
        RunFrames(2);
        return std::exchange(clicks, 0);
    };
    // The picture spans x from 200 to 800, so this is 50 pixels in from its top left corner. SDL
    // counts y from the top and the engine from the bottom, which is why y = 910 misses.
    EXPECT_EQ(clicksAt(250, 50, SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(clicksAt(250, 50, SDL_BUTTON_RIGHT), 0);
    EXPECT_EQ(clicksAt(250, 910, SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(clicksAt(150, 50, SDL_BUTTON_LEFT), 0) << "on a bar";
}

/// Runs the real main loop on an offscreen window, and notes its frames, pauses and flushes.
class MainLoopTest : public support::EngineTest {
protected:
    MainLoopTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace("test", PixelSize{600, 960});
        CatchQuitSignals();
        Engine& engine = Engine::Current();
        engine.On(Phase::Update, [this] { Note("frame"); });
        engine.On(Phase::PauseChanged, [this, &engine] { Note(engine.IsPaused() ? "pause" : "resume"); });
        engine.On(Phase::Flush, [this] { Note("flush"); });
    }

    // Acts when the list reaches two entries, so the action runs once, in the middle of that
    // frame's update.
    void Note(std::string event) {
        events.push_back(std::move(event));
        if (events.size() == 2 && onSecondFrame)
            onSecondFrame();
    }

    /// The one window that the test has open.
    static SDL_Window* OpenWindow() {
        // Ids grow with each window that the process opens, so the current one depends on the
        // tests run before.
        for (Uint32 id = 1; id < 1000; ++id)
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                return window;
        return nullptr;
    }

    // Optional, because a plain member would be built before the constructor's body has set the
    // driver.
    std::optional<Window> window;
    std::vector<std::string> events;
    Action onSecondFrame;
};

TEST_F(MainLoopTest, ASignalEndsTheLoopWithAPauseAndAFlush) {
    onSecondFrame = [] { std::raise(SIGTERM); };
    RunMainLoop(*window);
    EXPECT_THAT(events, ElementsAre("frame", "frame", "pause", "flush"));
}

TEST_F(MainLoopTest, AWindowOutOfSightIsAPausedAppThatRunsNoFrames) {
    onSecondFrame = [] { SDL_HideWindow(OpenWindow()); };
    const std::jthread signal([] {
        std::this_thread::sleep_for(500ms);
        kill(getpid(), SIGINT);
    });
    RunMainLoop(*window);
    // Hiding gives the pause and the first flush. SIGINT then ends the loop with a flush but no
    // second pause, as the app is already paused.
    EXPECT_THAT(events, ElementsAre("frame", "frame", "pause", "flush", "flush"));
}

} // namespace
} // namespace engine
