#pragma once

#include "sdk/LocalTime.h"

#include <cstdint>

namespace Kestrune::TimeUtils {

/// Of a time in UTC.
inline std::int64_t ConvertDateTimeToEpochMilliSeconds(sdk::Instant dateTime) {
    return dateTime.time_since_epoch().count();
}

/// Of a time in the device's time zone.
inline std::int64_t ConvertDateTimeToEpochMilliSeconds(sdk::LocalTime dateTime) {
    return ConvertDateTimeToEpochMilliSeconds(sdk::ToInstant(dateTime));
}

inline sdk::LocalTime ConvertEpochSecondsToLocalDateTime(std::int64_t epoch) {
    return sdk::ToLocal(sdk::Instant(std::chrono::seconds(epoch)));
}

} // namespace Kestrune::TimeUtils
