#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// All that the engine takes from whoever runs it: the window, the driver or a test.
struct Host {
    std::filesystem::path assetDir;
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
    std::function<WallTime()> wallClock = std::chrono::system_clock::now;
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
    std::function<void(LogLevel, std::string_view line)> log = Log::WriteToStandardError;
    /// Whether the main loop waits for each file that it hands to a `FileWriter`. A virtual clock does, so
    /// that a run repeats exactly however fast the disk is; the window does not, so that a sync never
    /// stalls a frame.
    bool awaitDisk = false;
    /// Told of each exception that reaches the main loop, once it has been logged.
    std::function<void(const std::string& message)> onException = [](const std::string&) {};
};

/// The folder of the running program.
std::filesystem::path ProgramDir();

/// Where the build and the installation put the assets: ../share/vantrelo from the program.
std::filesystem::path DefaultAssetDir();

} // namespace engine
