/*
 * Animates the launch progress by widening the bar and rolling its handle over the same time.
 */
#include "Game/UI/Scenes/SceneLaunchAnimation.h"

#include "engine/animation/Tween.h"

namespace Game {

Task<> SceneLaunchAnimation::DoAnimLoading(int percent) {
    if (!std::exchange(_isInit, true)) {
        // Measured once, so later moves share one scale.
        _rootFillAreaSize = fillArea->Size();
        _unit = _rootFillAreaSize.x / 100;
    }
    // From 30 to 50, 20 percent are gained: 0.4 seconds and half a turn at the default settings,
    // and then a wait of 1 second.
    const auto gained = static_cast<float>(percent - std::exchange(_currentPercent, percent));
    const float duration = timePerUnit * gained;
    _currentSize = _unit * static_cast<float>(percent);

    Tweens::Rotate(*handle, handle->LocalRotation() - 360 * gained / unitInArround, duration)
        .SetEase(Ease::Linear);
    Tweens::To(*fill, fill->sizeDelta, Vec2(_currentSize, _rootFillAreaSize.y), duration)
        .SetEase(Ease::Linear);
    co_await Delay(std::ceil(duration));
}

} // namespace Game
