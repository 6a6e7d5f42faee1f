#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace levelmaker {

struct CheckOptions {
    /// Holds Lv1 ... Lv10 and Random.
    std::filesystem::path levels;
    int plays = 10;
    std::optional<int> only;
    int jobs = 8;
    /// Schedules that the search tries at each size.
    int variants = 8;
    /// "WxH"; the search plays at each, the bot at the first.
    std::vector<std::string> sizes{"600x960", "540x1260"};
    std::function<void(const std::string& line)> progress;
};

/// Plays every layout with the search over throw times at each size, and with the bot over seeded plays,
/// and prints a line for each layout and a table for each level. False if the search fell short of a
/// level's goal increase within its 60 s on any layout.
bool Check(const CheckOptions& options);

} // namespace levelmaker
