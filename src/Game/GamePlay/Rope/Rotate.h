#pragma once

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/LevelPart.h"

namespace Game {

struct RotateData {
    /// Seconds still to wait at a side.
    float delayAtTop = 0;
    /// +1 turns towards the right.
    int direction = 1;
    /// Degrees from straight down.
    float rotation = 0;
    bool isRotating = true;
};

/// Swings the rope's pivot while the miner is ready.
class Rotate final : public SavedLevelPart {
public:
    /// Degrees a physics step.
    static constexpr float Speed = Maths::HookRotateSpeed;

    float defaultDelayAtTop = 0.075f;
    float leftAnchorPoint = -70;
    float rightAnchorPoint = 70;

    const RotateData& Data() const { return _data; }
    /// Where one physics step of the swing takes `data`.
    RotateData Next(RotateData data) const;

protected:
    void OnCreate() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void OnCharacterStateChanged(CharacterState state);

    RotateData _data;
    float _previousRotation = 0;
    bool _paused = false;
};

} // namespace Game
