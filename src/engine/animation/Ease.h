#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    OutQuint,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    Smooth,
    Step
};

/// Exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace engine
