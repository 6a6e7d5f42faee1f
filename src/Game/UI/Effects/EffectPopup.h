#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"

namespace Game {

/// How a popup's panel grows and shrinks. Without a panel the callback runs at once.
class EffectPopup {
public:
    void Show(const Ref<GameObject>& panel, Action callback) const;
    void Hide(const Ref<GameObject>& panel, Action callback) const;

private:
    float _scale = 0.05f;
    float _duration = 0.2f;
    int _vibrato = 1;
    float _elasticity = 1;
};

} // namespace Game
