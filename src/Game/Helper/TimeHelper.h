#pragma once

#include "Game/Prelude.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game {

/// `count()` gives seconds. Any other duration converts to it.
using TimeSpan = std::chrono::duration<double>;

/// A date-time is an instant here, whatever the zone: a daylight-saving change moves none of them.
namespace TimeHelper {

/// In the year 2255, just short of where `WallTime` overflows.
constexpr std::int64_t MaxEpochSeconds = 9'000'000'000;

inline std::int64_t ConvertDateTimeToEpochSeconds(WallTime dateTime) {
    return std::chrono::floor<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

inline WallTime ConvertEpochSecondsToLocalDateTime(std::int64_t seconds) {
    return WallTime(std::chrono::seconds(std::clamp(seconds, -MaxEpochSeconds, MaxEpochSeconds)));
}

} // namespace TimeHelper

} // namespace Game
