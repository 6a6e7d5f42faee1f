/*
 * Plays a punch on each click and cuts it short when a UI transition shows or hides. One list of
 * events serves both subscribing and unsubscribing, which keeps the two in step.
 */
#include "Game/UI/Effects/EffectButton.h"

namespace Game {
namespace {

constexpr std::array Interruptions{EventId::UITransitionShow, EventId::UITransitionHide};

} // namespace

void EffectButton::OnCreate() {
    ResolveInjection(*this);
    btn->onClick.Connect(*this, &EffectButton::OnClickEffect);
    for (const EventId event : Interruptions)
        _generalEvents->AddListener(event, *this, &EffectButton::StopTween);
}

void EffectButton::OnDestroy() {
    _tween.Kill();
    if (_generalEvents)
        for (const EventId event : Interruptions)
            _generalEvents->RemoveListener(event, *this, &EffectButton::StopTween);
}

void EffectButton::OnClickEffect() {
    if (playSound)
        _managerSound->PlaySfx(AudioFileName::BtnPressed);
    // Without the kill and the reset, a second quick tap would punch from a half-swollen scale.
    _tween.Kill();
    btn->Object().SetLocalScale(1);
    _tween = Tweens::PunchScale(btn->Object(), scale, duration, vibrato, elasticity);
}

void EffectButton::StopTween() {
    // A scale set by other code while no punch runs is left alone.
    if (_tween.IsPlaying())
        btn->Object().SetLocalScale(1);
    _tween.Kill();
}

} // namespace Game
