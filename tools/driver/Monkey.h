#pragma once

namespace tools {

class Driver;

/// Plays at random, from the driver's seed, for `taps` taps. Throws `DriverError` if the game gets stuck.
void RunMonkey(Driver& driver, int taps);

} // namespace tools
