#pragma once

namespace tools {

class Driver;

/// Plays at random, from the driver's seed, for `taps` taps. Throws `DriverError` if a balance goes
/// below zero, or if the game is stuck: it has not moved for 120 s, and no button moves it.
void RunMonkey(Driver& driver, int taps);

} // namespace tools
