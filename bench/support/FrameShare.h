#pragma once

#include "support/Median.h"

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// A frame at the game's 60 a second.
constexpr double FrameSeconds = 1.0 / 60;

/// The median and the worst of `seconds`, as shares of a frame, among the benchmark's figures.
inline void ReportShareOfAFrame(benchmark::State& state, const std::vector<double>& seconds) {
    state.counters["of_a_frame"] = Median(seconds) / FrameSeconds;
    state.counters["worst_of_a_frame"] = *std::ranges::max_element(seconds) / FrameSeconds;
}

} // namespace bench
