#include "engine/window/MainLoop.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Screen.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

namespace engine {
namespace {

using Clock = FramePacer::Clock;

/// How long a minimised game may take to notice a signal.
constexpr std::chrono::milliseconds Doze{250};

/// A signal handler can reach nothing but a static.
std::atomic<bool> quitSignalled = false;

} // namespace

void CatchQuitSignals() {
    quitSignalled = false;
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { quitSignalled = true; });
}

void RunMainLoop(Window& window) {
    Engine& engine = Engine::Current();
    const ScopeExit quit([&] { engine.Quit(); });
    Clock::time_point lastFrame = Clock::now();
    FramePacer pacer(lastFrame);
    bool hasSound = false;

    while (!window.WasClosed() && !quitSignalled) {
        window.HandleEvents(engine.IsPaused() ? Doze : std::chrono::milliseconds(0));
        if (engine.IsPaused())
            continue;
        const Clock::time_point now = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        window.Present();
        // Finding a sound device can take long, so the first picture does not wait for it.
        if (!std::exchange(hasSound, true))
            AudioOutput::OpenDevice();
        std::this_thread::sleep_until(
            pacer.NextFrame(Clock::now(), std::max(Screen::Current().targetFrameRate, 1)));
    }
}

} // namespace engine
