#include "Game/UI/Scenes/SceneLaunchAnimation.h"

#include "engine/animation/Tween.h"

namespace Game {

Task<> SceneLaunchAnimation::DoAnimLoading(int percent) {
    if (!_rootFillAreaSize)
        _rootFillAreaSize = fillArea->Size();
    const auto gained = static_cast<float>(percent - std::exchange(_currentPercent, percent));
    const float duration = timePerUnit * gained;
    const Vec2 size = *_rootFillAreaSize * Vec2(static_cast<float>(percent) / 100, 1);

    Tweens::Rotate(*handle, handle->LocalRotation() - 360 * gained / unitInArround, duration)
        .SetEase(Ease::Linear);
    Tweens::To(*fill, fill->sizeDelta, size, duration).SetEase(Ease::Linear);
    co_await Delay(std::ceil(duration));
}

} // namespace Game
