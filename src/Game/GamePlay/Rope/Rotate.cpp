#include "Game/GamePlay/Rope/Rotate.h"

namespace Game {

void Rotate::OnCreate() {
    ResolveInjection(*this);
    SavedLevelPart::OnCreate();
    Observe({.OnGamePauseState = [this](bool paused) { _paused = paused; },
             .OnCharacterStateChanged = [this](CharacterState state) { OnCharacterStateChanged(state); }});
}

void Rotate::OnCharacterStateChanged(CharacterState state) {
    if (state == CharacterState::ThrowRope) {
        _data.isRotating = false;
    } else if (state == CharacterState::MinerReady) {
        _data.direction = -_data.direction;
        _data.isRotating = true;
    }
}

void Rotate::FixedUpdate() {
    _previousRotation = _data.rotation;
    if (!_paused)
        Swing();
    Object().SetLocalRotation(_data.rotation);
}

void Rotate::Swing() {
    if (_data.delayAtTop > 0) {
        _data.delayAtTop -= Time::FixedDelta;
        return;
    }
    if (!_data.isRotating)
        return;
    if (_data.direction > 0 ? _data.rotation >= rightAnchorPoint : _data.rotation <= leftAnchorPoint) {
        _data.direction = -_data.direction;
        _data.delayAtTop = defaultDelayAtTop;
    }
    _data.rotation += static_cast<float>(_data.direction) * Speed;
}

// Frames outnumber physics steps, so the swing would judder if it were drawn where the last step left it.
void Rotate::LateUpdate() {
    Object().SetLocalRotation(Lerp(_previousRotation, _data.rotation, Time::StepFraction()));
}

} // namespace Game
