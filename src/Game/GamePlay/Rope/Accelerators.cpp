/*
 * Turns elapsed time into changes of rope length, for an eased throw and for a pull that
 * alternates between two phases.
 */
#include "Game/GamePlay/Rope/Accelerators.h"

#include <algorithm>
#include <cmath>

namespace Game {

float AcceleratorThrow::GetCurrentSpeed(float dt) {
    _elapsed += dt;
    const float eased = EaseOutQuad(std::clamp(_elapsed / _speed.accelerationTime, 0.f, 1.f));
    return _speed.debugSpeed = std::lerp(_speed.initialSpeed, _speed.finalSpeed, eased);
}

float AcceleratorHeavyPull::Update(float dt) {
    _elapsed += dt;
    if (_elapsed >= (_resting ? _speed.restTime : _speed.pullTime)) {
        _resting = !_resting;
        _elapsed = 0;
    }
    // With a pull speed of 8 and a weight of 4 the rope shortens by 2 units a second, or by 1
    // while resting.
    const float change = -_speed.pullSpeed * dt / _weight;
    return _resting ? change / 2 : change;
}

} // namespace Game
