/*
 * Runs the game in a real window until a level has been going for a while, and leaves behind a
 * time stamp and two recorded frames. PlayFirstLaunch sets up the engine, boots the game and opens
 * the window in that order, then calls ShowFrame at a steady pace. Record composes the current
 * state anew, so it has to run after a frame is shown and before the next one moves the game on.
 */
#include "app/GameStart.h"

#include "app/Boot.h"
#include "app/FrameFile.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/render/Atlases.h"
#include "engine/render/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FolderLock.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "sdk/AppInfo.h"

#include <iostream>
#include <thread>

namespace bench {
namespace {

using namespace engine;
using Clock = FramePacer::Clock;

// LevelTime counts from the first frame seen in the level, Limit from the start of the loop.
constexpr auto LevelTime = std::chrono::seconds(3), Limit = std::chrono::seconds(60);

/// The frame that was just shown, since composing it again gives the same triangles.
void Record(const std::filesystem::path& file) {
    RecordedFrame recorded;
    // The vertices are copied by reinterpreting them, which holds only while the engine's vertex
    // has the same layout as SDL_Vertex.
    for (const auto& [texture, vertices] : ComposeFrame().Batches())
        recorded.batches.push_back(
            {Atlases::Current().NameOf(texture),
             {reinterpret_cast<const SDL_Vertex*>(vertices.data()),
              reinterpret_cast<const SDL_Vertex*>(vertices.data() + vertices.size())}});
    recorded.Save(file);
}

/// As the main loop does, but for the sound, which the caller opens after the first frame.
void ShowFrame(Engine& game, Window& window, Clock::time_point& lastFrame) {
    window.HandleEvents();
    const Clock::time_point now = Clock::now();
    // The exchange stores `now` for the next call and hands back the previous time, so the game
    // advances by the real gap between frames. The first call measures from the start of the loop.
    game.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    window.Present();
}

} // namespace

void PlayFirstLaunch(const std::filesystem::path& dataDir, const std::filesystem::path& frames) {
    const FolderLock lock(dataDir);
    Engine game({.assetDir = DefaultAssetDir(), .dataDir = dataDir, .seed = 1});
    app::Boot({});
    Window window(sdk::AppInfo::Name, PixelSize{600, 960});
    const Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
    std::optional<Clock::time_point> levelStart;
    FramePacer pacer(start);
    // Until a level starts, only the limit below can end the loop; from then on it runs for
    // LevelTime more.
    for (bool shown = false; !levelStart || Clock::now() < *levelStart + LevelTime;) {
        if (Clock::now() > start + Limit)
            throw std::runtime_error("the first launch did not reach a level");
        ShowFrame(game, window, lastFrame);
        // Frames presented before any scene is active do not count as the first. The time is
        // printed before the recording and the opening of the sound device, so that neither adds
        // to it.
        if (!shown && !Scenes::ActiveName().empty()) {
            std::cout << Clock::now().time_since_epoch().count() << std::endl;
            shown = true;
            Record(frames / "first.frame");
            AudioOutput::OpenDevice();
        }
        // Set once, to the time at which the frame that reached the level began.
        if (!levelStart && Scenes::ActiveName() == "SceneGame")
            levelStart = lastFrame;
        std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), 60));
    }
    Record(frames / "busy.frame");
    game.Quit();
}

} // namespace bench
