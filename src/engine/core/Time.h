#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

namespace Time {

/// The length of a physics step, in seconds.
constexpr float FixedDelta = 0.02f;
/// A longer frame counts as this long, so that a stall does not skip part of the game.
constexpr float MaxDelta = 0.1f;

/// The game time that this frame covers, in seconds.
float Delta();
/// How far this frame lies between the last physics step and the next, from 0 to 1.
float StepFraction();
/// Seconds of game time since the engine started.
double Now();
/// Seconds since the engine started, stalls included. It moves once a frame.
double Real();
std::int64_t Frame();
/// The date and time. The player can set it to anything.
WallTime Wall();

} // namespace Time

} // namespace engine
