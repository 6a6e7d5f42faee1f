/*
 * Moves a panel between its resting place and a point two widths to its right, announcing each
 * transition before the slide starts. OnStart has to run first, as it records both positions.
 */
#include "Game/UI/Effects/EffectUIDash.h"

#include "Game/Manager/IGeneralEvents.h"
#include "framework/ServiceLocator.h"

namespace Game {

void EffectUIDash::OnCreate() {
    _generalEvents = &Resolve<IGeneralEvents>();
}

void EffectUIDash::OnStart() {
    _originPosition = rectTransform->Object().LocalPosition();
    // The panel must stand at its resting place now. At x 0 and 300 wide, it hides at x 600.
    _targetPosition = _originPosition + Vec2(2 * rectTransform->Size().x, 0);
}

Sequence EffectUIDash::FadeIn() {
    _generalEvents->Dispatch(EventId::UITransitionShow);
    return Slide(_targetPosition, _originPosition, Ease::OutBack);
}

Sequence EffectUIDash::FadeOut() {
    _generalEvents->Dispatch(EventId::UITransitionHide);
    Slide(_originPosition, _targetPosition, Ease::InBack).OnComplete([this] {
        rectTransform->Object().SetActive(false);
    });
    return _sequence;
}

Sequence EffectUIDash::Slide(Vec2 from, Vec2 to, Ease ease) {
    GameObject& panel = rectTransform->Object();
    panel.SetActive(true);
    // The old slide is stopped before the panel is placed, or both would move it. The new one
    // starts from its fixed end, even if the panel was halfway.
    _sequence.Kill();
    panel.SetLocalPosition(from);
    _sequence = Sequence(*this).Append(Tweens::LocalMove(panel, to, duration).SetEase(ease));
    return _sequence;
}

} // namespace Game
