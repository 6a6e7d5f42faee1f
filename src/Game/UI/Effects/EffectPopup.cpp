/*
 * Chains scale tweens on the panel and hands the callback to the sequence's completion. Show calls
 * back after 0.4 seconds, growth and punch together; Hide after 0.3, of which the last 0.1 is a
 * pause at zero scale.
 */
#include "Game/UI/Effects/EffectPopup.h"

#include "engine/animation/Tween.h"

namespace Game {

void EffectPopup::Show(const Ref<GameObject>& panel, Action callback) const {
    if (!panel)
        return callback();
    Sequence(*panel)
        .Append(Tweens::ScaleFrom(*panel, {0, 0}, {1, 1}, _duration).SetEase(Ease::OutCubic))
        .Append(Tweens::PunchScale(*panel, _scale, _duration, _vibrato, _elasticity))
        .OnComplete(std::move(callback));
}

void EffectPopup::Hide(const Ref<GameObject>& panel, Action callback) const {
    if (!panel)
        return callback();
    Sequence(*panel)
        .Append(Tweens::Scale(*panel, {0, 0}, _duration).SetEase(Ease::InCubic))
        .AppendInterval(0.1f)
        .OnComplete(std::move(callback));
}

} // namespace Game
