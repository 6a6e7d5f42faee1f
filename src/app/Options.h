#pragma once

#include "app/Boot.h"
#include "engine/window/Picture.h"

#include <cstdint>
#include <filesystem>
#include <variant>

namespace app {

struct Options {
    std::filesystem::path dataDir;
    std::optional<engine::PixelSize> size;
    std::uint64_t seed = 0;
    BootOptions boot;
};

/// What to play with, or the text that --help or --version asks for. What is not given gets its default.
/// Throws `std::invalid_argument` for a bad command line.
std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv);

} // namespace app
