/*
 * Maps the share of time passed between two keys to the share of the way covered. The ends are
 * settled first, so the formulas only deal with values between 0 and 1.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Backs away before it sets off: at 0.5 it gives about -0.088. OutBack mirrors this and passes 1.
float InBack(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    constexpr float Pi = std::numbers::pi_v<float>;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::OutQuint:
        return 1 - left * left * left * left * left;
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(left);
    case Ease::Smooth:
        return t * t * (3 - 2 * t);
    // Holds the earlier key; the check for 1 above makes the jump.
    case Ease::Step:
        return 0;
    }
    return t;
}

} // namespace engine
