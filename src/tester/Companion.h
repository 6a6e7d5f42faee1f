#pragma once

/// What the game and the testers' companion app must agree on.
namespace Kestrune::Companion {

/// Also the name of its program.
constexpr const char* PackageId = "com.kestrune.tester";
constexpr const char* Host = "127.0.0.1";
constexpr int Port = 9999;
/// Its answer to the game's package id.
constexpr const char* Answer = "valid";

} // namespace Kestrune::Companion
