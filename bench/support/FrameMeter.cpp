/*
 * Times a frame of the game, then the same triangles drawn with plain SDL calls, and turns many
 * such samples into benchmark counters. RunFrame reads one clock at several points, so its own
 * time is contained in its whole time. Both drawings use the same renderer and textures, which
 * leaves the engine's work as the main difference between them. Measure throws away its first
 * frames before it keeps any samples.
 */
#include "support/FrameMeter.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Frame.h"
#include "support/Allocations.h"

#include <SDL.h>

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int WarmUpFrames = 60;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

// The members are made in the order of the header: video first, then the window, then the backend
// that draws into it. Sync is off, since waiting for a display would otherwise be part of each
// time.
FrameMeter::FrameMeter()
    : _window(sdl::Own(SDL_CreateWindow("", 0, 0, Screen::Current().width, Screen::Current().height, 0),
                       "draw offscreen")),
      _backend(*_window, RenderBackend::Sync::Off) {}

FrameMeter::Sample FrameMeter::RunFrame() {
    Sample sample;
    // Made before the frame runs and read after the draw is queued, so it covers updating,
    // composing and queueing.
    const AllocationCounter allocations;
    const Clock::time_point start = Clock::now();
    Engine::Current().RunFrame(1.0 / 60);
    const DrawList& frame = ComposeFrame();
    sample.own = SecondsSince(start);
    _backend.Draw(frame);
    // Until here SDL has only queued its work; what the graphics driver allocates is not the game's.
    sample.allocations = static_cast<double>(allocations.Count());
    FinishDrawing();
    sample.whole = SecondsSince(start);
    sample.drawCalls = static_cast<double>(frame.Batches().size());

    const Clock::time_point bareStart = Clock::now();
    DrawBare(frame);
    // Needed here as well: without it the bare time would cover only the queueing, while the whole
    // time above runs to the last pixel.
    FinishDrawing();
    sample.bare = SecondsSince(bareStart);
    return sample;
}

void FrameMeter::Measure(benchmark::State& state) {
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        RunFrame();
    // These lists may grow during the loop, but outside RunFrame, so their memory does not show up
    // in the samples.
    std::vector<double> own, ratios;
    double allocations = 0, drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const Sample sample = RunFrame();
        state.SetIterationTime(sample.whole);
        own.push_back(sample.own);
        // A frame of 3.0 ms against a bare one of 2.5 ms gives 1.2. The median of these keeps a
        // single disturbed frame from deciding the result.
        ratios.push_back(sample.whole / sample.bare);
        // The worst frame is kept, as a median would hide an allocation that happens only now and
        // then.
        allocations = std::max(allocations, sample.allocations);
        drawCalls = std::max(drawCalls, sample.drawCalls);
    }
    state.counters["own_us"] = Median(own) * 1e6;
    state.counters["vs_bare_sdl"] = Median(ratios);
    state.counters["allocations"] = allocations;
    state.counters["draw_calls"] = drawCalls;
}

void FrameMeter::DrawBare(const DrawList& frame) {
    SDL_RenderClear(&_backend.Native());
    for (const auto& [texture, vertices] : frame.Batches())
        SDL_RenderGeometry(&_backend.Native(), _backend.GetTextures().Get(texture),
                           reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), nullptr, 0);
}

// Reading a pixel back waits for all the drawing before it.
void FrameMeter::FinishDrawing() {
    // One pixel is enough, since SDL has to carry out its queued commands before it can read any.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    sdl::Check(
        SDL_RenderReadPixels(&_backend.Native(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) == 0,
        "read a pixel");
}

} // namespace bench
