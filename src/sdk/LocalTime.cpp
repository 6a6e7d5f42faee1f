/*
 * Converts between instants and the device's wall clock, adding offsets in whole seconds so that
 * the milliseconds survive.
 */
#include "sdk/LocalTime.h"

#include "engine/core/Time.h"

#include <ctime>

namespace sdk {

using namespace std::chrono;

Instant Now() {
    return floor<milliseconds>(engine::Time::Wall());
}

LocalTime ToLocal(Instant instant) {
    // Rounds down, not towards zero: -1 ms belongs to second -1.
    const std::time_t whole = floor<seconds>(instant.time_since_epoch()).count();
    std::tm fields{};
    // localtime_r need not look up the time zone by itself.
    tzset();
    localtime_r(&whole, &fields);
    return LocalTime(instant.time_since_epoch() + seconds(fields.tm_gmtoff));
}

Instant ToInstant(LocalTime time) {
    const std::time_t whole = floor<seconds>(time.time_since_epoch()).count();
    std::tm fields{};
    // Splits the wall time without shifting it, for mktime to read as local. Noon at UTC+2 is
    // 43200, mktime gives 36000, so -7200 is added.
    gmtime_r(&whole, &fields);
    fields.tm_isdst = -1; // the time zone knows
    return Instant(time.time_since_epoch() + seconds(std::mktime(&fields) - whole));
}

Instant TodayAt(int hour, int minute) {
    return ToInstant(floor<days>(ToLocal(Now())) + hours(hour) + minutes(minute));
}

} // namespace sdk
