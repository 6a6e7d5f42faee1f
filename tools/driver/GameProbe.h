#pragma once

#include <cstddef>
#include <string>

/// What the monkey knows about the game. All of it may be asked before the services have started.
namespace tools::GameProbe {

/// While none of this changes, the game is not moving.
struct Progress {
    std::string scene;
    int popups = 0;
    float levelTimer = 0;

    bool operator==(const Progress&) const = default;
};

Progress CurrentProgress();

/// Throws `DriverError` if a balance is below zero.
void CheckBalances();

/// A level is running, with no popup over it.
bool IsPlayingLevel();
bool IsRopeSwinging();
/// The value of the item that a throw would catch now; 0 if there is none.
int ValueInLineOfRope();

/// Every object of the scene and among the survivors, active or not.
struct Census {
    std::size_t objects = 0;
    std::size_t components = 0;
};

Census CountObjects();
/// The bytes that the heap has handed out and not had back.
std::size_t HeapInUse();

} // namespace tools::GameProbe
