#pragma once

#include <iosfwd>

namespace tools {

class Driver;

/// Plays at random, from the driver's seed, for `taps` taps. Throws `DriverError` if a balance goes
/// below zero, or if the game is stuck: it has not moved for 120 s, and no button moves it.
void RunMonkey(Driver& driver, int taps);

/// The same, playing every level to win, until `levels` levels have begun. As each begins it prints the
/// objects, their components and the heap in use: "level 3 objects 812 components 2410 heap 50659328".
void RunLevels(Driver& driver, int levels, std::ostream& out);

} // namespace tools
