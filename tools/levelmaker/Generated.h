#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace levelmaker {

struct GeneratedOptions {
    std::vector<int> levels{11, 20, 50};
    int seeds = 200;
    int jobs = 4;
    std::function<void(const std::string& line)> progress;
};

/// Opens each level with run-time generation on, once for each seed without a booster and once with each
/// booster, each in a fresh game, and prints how often the map played is worth less than the level adds to
/// its goal, and how often a booster leaves it worth less than the same seed's map without one.
void MeasureGenerated(const GeneratedOptions& options);

} // namespace levelmaker
