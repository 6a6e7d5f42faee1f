#pragma once

#include "engine/render/backend/RenderBackend.h"
#include "support/Median.h"

#include <benchmark/benchmark.h>

namespace bench {

/// Runs frames of the current engine offscreen. After each it draws the same triangles again through bare
/// SDL calls, so that both meet the same load on the machine.
class FrameMeter {
public:
    /// Times are in seconds.
    struct Sample {
        /// Running the frame and composing it.
        double own = 0;
        /// The same, and drawing it to the last pixel.
        double whole = 0;
        double bare = 0;
        double allocations = 0;
        double drawCalls = 0;
    };

    FrameMeter();

    Sample RunFrame();
    /// Warms up, runs a frame for each iteration, and reports the counters "own_us", "vs_bare_sdl" (both
    /// medians), "allocations" and "draw_calls" (both of the worst frame).
    void Measure(benchmark::State& state);

private:
    void DrawBare(const engine::DrawList& frame);
    void FinishDrawing();

    engine::sdl::Video _video{engine::sdl::Video::Kind::Offscreen};
    engine::sdl::Owned<SDL_Window> _window;
    engine::RenderBackend _backend;
};

} // namespace bench
