/*
 * Builds scale and move tweens into sequences that the caller receives and may extend. Each
 * pattern first puts the target at scale 1, so one that follows an interrupted pattern does not
 * inherit its distortion. Wobble supplies the chains of scales.
 */
#include "Game/UI/Effects/AnimationPatterns.h"

#include "engine/scene/GameObject.h"

namespace Game::AnimationPatterns {
namespace {

/// Appends the scales in equal steps that take `duration` together.
Sequence Wobble(Sequence sequence, GameObject& target, float duration, std::initializer_list<Vec2> scales) {
    // Seven scales over 0.7 seconds get 0.1 seconds each. The last scale has to be {1, 1} for the
    // target to end at rest.
    for (const Vec2 scale : scales)
        sequence.Append(Tweens::Scale(target, scale, duration / static_cast<float>(scales.size())));
    return sequence;
}

Sequence FromRest(GameObject& target) {
    target.SetLocalScale(1);
    return Sequence(target);
}

} // namespace

Sequence Jelly1(GameObject& target, float duration) {
    return Wobble(FromRest(target), target, duration,
                  {{1.2, 0.8}, {0.9, 1.1}, {1.1, 0.9}, {0.95, 1.05}, {1.05, 0.95}, {0.99, 1.01}, {1, 1}});
}

Sequence Jelly2(GameObject& target, float duration) {
    // clang-format off
    return Wobble(FromRest(target), target, duration,
                  {{1.3, 0.7}, {1, 1}, {0.5, 1.5}, {0.7, 1.3}, {1.2, 0.8}, {0.9, 1.1}, {1.05, 0.95},
                   {0.99, 1.01}, {1, 1}});
    // clang-format on
}

Sequence Dash1(GameObject& target, Vec2 from, Vec2 to, float duration) {
    // The parts add up to the duration. For 2 seconds a beat is 0.5 and a wobble 0.1: wind back
    // 0.5, hold 0.5, shoot 0.6 and settle 0.4.
    const float beat = duration / 4;
    const float wobble = beat / 5;
    target.SetLocalPosition(from);
    // The wind-back goes 15% of the way in the opposite direction: from x 0 to x 200, it first
    // draws back to -30.
    const Sequence dash = FromRest(target)
                              .Append(Tweens::Scale(target, {0.8, 1.2}, beat))
                              .Join(Tweens::LocalMove(target, from - 0.15f * (to - from), beat))
                              .AppendInterval(beat)
                              .Append(Tweens::LocalMove(target, to, beat + wobble))
                              .Join(Tweens::Scale(target, {1.5, 0.5}, beat + wobble));
    return Wobble(dash, target, 4 * wobble, {{0.7, 1.3}, {1.1, 0.9}, {0.9, 1.1}, {1, 1}});
}

} // namespace Game::AnimationPatterns
