#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Screenshot {
    /// Draws `ComposeFrame()` at the screen's size. Needs no display. Throws if it cannot be drawn.
    static Screenshot Take();

    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha of each pixel, top row first.
    std::vector<std::uint8_t> pixels;

    /// From the top left.
    Color At(int x, int y) const;
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

} // namespace engine
