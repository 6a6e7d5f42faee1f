#pragma once

#include "Game/Helper/TimeHelper.h"

#include <fmt/format.h>

namespace Game {

/// "hh:mm:ss". The hours are those of the whole span, so they may pass 24.
inline std::string FormatCountdown(TimeSpan left) {
    const auto seconds = static_cast<std::int64_t>(std::max(left.count(), 0.0));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// The same without the whole days.
inline std::string FormatWithinDay(TimeSpan left) {
    return FormatCountdown(left - std::chrono::floor<std::chrono::days>(left));
}

/// A countdown's last second is never shown: the screens treat it as over.
inline bool IsCountingDown(TimeSpan left) {
    return left > std::chrono::seconds(1);
}

} // namespace Game
