#pragma once

#include <filesystem>

namespace bench {

/// Plays a first launch in a window, as the game's main loop does, until a level has run for a few
/// seconds. Prints the steady clock's nanoseconds once the first frame is on the screen, and records that
/// frame as first.frame and the last as busy.frame in `frames`.
void PlayFirstLaunch(const std::filesystem::path& dataDir, const std::filesystem::path& frames);

} // namespace bench
