/*
 * Brings objects in by growing them, with delays that stagger the groups. The pop-in components
 * start by themselves and play a sound; the cards wait for a ShowUp call, which returns the
 * sequence so that the caller can follow it.
 */
#include "Game/UI/Effects/ShowUp.h"

#include "Game/Manager/IManagerSound.h"
#include "framework/ServiceLocator.h"

namespace Game {
namespace {

Tween PopIn(GameObject& target, const DelayedShowUpData& data, IManagerSound& sound) {
    // The object's scale at this moment is the one it grows to, so it must already be the final
    // one.
    return Tweens::ScaleFrom(target, {0, 0}, target.LocalScale(), data.showDuration)
        .SetDelay(data.delayDuration)
        .OnStart([&sound] { sound.PlaySfx(AudioFileName::SmallPop); });
}

} // namespace

void DelayedShowUp::OnStart() {
    _managerSound = &Resolve<IManagerSound>();
    PopIn(Object(), data, *_managerSound).SetEase(Ease::OutBack);
}

void DelayedShowUpGroup::OnStart() {
    _managerSound = &Resolve<IManagerSound>();
    _sequence = Sequence(*this);
    // Joined tweens share one start, so the stagger comes from each entry's own delay.
    for (const DelayedShowUpGroupData& entry : data)
        _sequence.Join(PopIn(*entry.target, entry, *_managerSound));
    _sequence.SetDelay(delayDuration).SetEase(Ease::OutBack);
}

void UiShowUpEffect::OnCreate() {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
}

Sequence UiShowUpEffect::ShowUp(float duration, float delay) {
    _seq.Kill();
    canvasGroup->alpha = 0;
    // Taps stay off until the sequence completes, also when a card that was already shown is shown
    // again.
    canvasGroup->interactable = false;
    _seq = Sequence(*this)
               .Append(Tweens::To(*canvasGroup, canvasGroup->alpha, 1, duration))
               .Join(Tweens::ScaleFrom(Object(), {0.9, 0.9}, {1, 1}, 0.7f * duration));
    _seq.SetDelay(delay).OnComplete([this] { canvasGroup->interactable = true; });
    return _seq;
}

Sequence UiShowUpEffectGroup::ShowUp() {
    _sequence.Kill();
    _sequence = Sequence(*this);
    // Empty entries take no slot: with a delay of 0.1, a card, a gap and a card start at 0 and 0.1
    // seconds.
    for (int shown = 0; const Ref<UiShowUpEffect>& card : group)
        if (card)
            _sequence.Join(card->ShowUp(eachDuration, static_cast<float>(shown++) * eachDelay));
    _sequence.SetDelay(firstDelay);
    return _sequence;
}

} // namespace Game
