#pragma once

#include <string>

namespace app {

struct BootOptions {
    /// The test scene to open instead of the game; empty for the game.
    std::string scene;
    /// A folder, an address or "off"; empty for the shipped assets.
    std::string cloud;
    /// Whether the tester screen may read standard input.
    bool testerTerminal = false;
};

/// Puts the game into the current engine; its first scene loads in the next frame. The window, the
/// driver and the tests all start this way. Throws `std::invalid_argument` for a bad option.
void Boot(const BootOptions& options);

} // namespace app
