#pragma once

#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerSound.h"
#include "engine/Scene.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Controls.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// The punch and the sound of a pressed button.
class EffectButton : public Component {
public:
    Ref<Button> btn;
    bool playSound = true;
    float scale = 0.2f;
    float duration = 0.5f;
    int vibrato = 1;
    float elasticity = 1;

    void OnClickEffect();
    /// Leaves the button at its normal size.
    void StopTween();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Inject<IManagerSound> _managerSound;
    Inject<IGeneralEvents> _generalEvents;
    Tween _tween;
};

} // namespace Game
