#pragma once

#include <filesystem>
#include <vector>

namespace bench {

/// What a program that reports a moment tells of its run.
struct Run {
    /// From just before it was started until the moment that it printed.
    double seconds = 0;
    /// Its resident memory at most.
    double peakMiB = 0;
};

/// Runs a program to its end. It must print the steady clock's nanoseconds at the moment that counts, and
/// succeed; its standard error goes to `log`, which a failure quotes.
Run Spawn(const std::vector<std::filesystem::path>& command, const std::filesystem::path& log);

} // namespace bench
