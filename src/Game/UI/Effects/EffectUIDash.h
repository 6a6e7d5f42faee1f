#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class IGeneralEvents;

/// Slides a panel off the screen to the right, and back.
class EffectUIDash : public Component {
public:
    float duration = 1;
    Ref<RectTransform> rectTransform;

    Sequence FadeIn();
    /// The panel is inactive at the end.
    Sequence FadeOut();
    void OnFadeIn() { FadeIn(); }
    void OnFadeOut() { FadeOut(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Sequence Slide(Vec2 from, Vec2 to, Ease ease);

    Vec2 _originPosition{};
    Vec2 _targetPosition{};
    Sequence _sequence;
    IGeneralEvents* _generalEvents = nullptr;
};

} // namespace Game
