/*
 * Swings the pivot between two angles in fixed steps and draws it smoothly in between. `Next`
 * works on a copy and changes no member, so a caller can run the swing ahead without moving it.
 */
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
    // Also done during a pause, so that both ends of the blend agree and the pivot stands still.
    _previousRotation = _data.rotation;
    if (!_paused)
        _data = Next(_data);
    Object().SetLocalRotation(_data.rotation);
}

RotateData Rotate::Next(RotateData data) const {
    // Comes before the `isRotating` test, so a wait runs down even while the swing is halted.
    if (data.delayAtTop > 0) {
        data.delayAtTop -= Time::FixedDelta;
        return data;
    }
    if (!data.isRotating)
        return data;
    if (data.direction > 0 ? data.rotation >= rightAnchorPoint : data.rotation <= leftAnchorPoint) {
        data.direction = -data.direction;
        // The step below is still taken in the new direction; the wait begins with the next call.
        data.delayAtTop = defaultDelayAtTop;
    }
    data.rotation += static_cast<float>(data.direction) * Speed;
    return data;
}

// Frames outnumber physics steps, so the swing would judder if it were drawn where the last step left it.
void Rotate::LateUpdate() {
    Object().SetLocalRotation(Lerp(_previousRotation, _data.rotation, Time::StepFraction()));
}

} // namespace Game
