#pragma once

#include "Game/Prelude.h"
#include "engine/animation/Tween.h"

namespace Game {

enum class AnimationPatternKind { Jelly1 = 0, Jelly2 = 1, Dash1 = 10 };

/// Squash and stretch. Each begins and ends at scale 1, and takes `duration` seconds in all.
namespace AnimationPatterns {

/// A light wobble.
Sequence Jelly1(GameObject& target, float duration);
/// A heavy bounce.
Sequence Jelly2(GameObject& target, float duration);
/// Winds back, shoots from one local position to the other, and wobbles to rest.
Sequence Dash1(GameObject& target, Vec2 from, Vec2 to, float duration);

} // namespace AnimationPatterns
} // namespace Game
