#pragma once

#include <chrono>

namespace sdk {

/// Times in milliseconds, which span far more years than the system clock's own unit.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
/// What a clock on the wall shows, in the device's time zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

Instant Now();
LocalTime ToLocal(Instant instant);
Instant ToInstant(LocalTime time);

/// That time of today. Hours and minutes beyond their range carry over.
Instant TodayAt(int hour, int minute);

} // namespace sdk
