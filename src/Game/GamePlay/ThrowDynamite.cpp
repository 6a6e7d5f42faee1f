/*
 * Flies the stick to the hook and sets off the blast there. The miner's state starts the flight, a
 * routine moves the stick frame by frame, and `Explosive` applies the effects and reports the end
 * to the game's control.
 */
#include "Game/GamePlay/ThrowDynamite.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/LevelEffects.h"
#include "Game/GamePlay/LevelFit.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "engine/render/Renderer.h"

namespace Game {

void ThrowDynamite::OnCreate() {
    ResolveInjection(*this);
    dynamite->SetEnabled(false);
}

void ThrowDynamite::OnStart() {
    // Kept because the flight moves this same object, and the next one must start from the hand
    // again.
    _startPosition = dynamite->Object().Position();
    Observe({.OnCharacterStateChanged = [this](CharacterState state) {
        if (state == CharacterState::ThrowDynamite)
            Throw();
    }});
}

void ThrowDynamite::Throw() {
    _flight.Stop();
    // The target is fixed here, before the wind-up; the stick does not follow a hook that moves
    // later.
    _flight = StartRoutine(Fly(_gamePlayManager->References()->Hook()->Center()));
}

Routine ThrowDynamite::Fly(Vec2 target) {
    constexpr float windUp = 0.1f;
    co_await Delay(windUp);
    GameObject& stick = dynamite->Object();
    // No frame passes between this and the first `SetPosition`, so the stick is not seen where the
    // last flight ended.
    dynamite->SetEnabled(true);
    for (Vec2 position = _startPosition;; co_await NextFrame()) {
        position = MoveTowards(position, target, moveSpeed * Time::Delta());
        stick.SetPosition(position);
        stick.SetRotation(stick.Rotation() + rotateSpin * 360 * Time::Delta());
        if (Maths::IsEqual(position, target))
            break;
    }
    Explosive(target);
}

void ThrowDynamite::Explosive(Vec2 point) {
    dynamite->SetEnabled(false);
    _managerSound->PlaySfx(AudioFileName::Explosive, false);
    _managerPrefab->SpawnDynamiteExplosion(point);
    _managerPrefab->SpawnExplosionMark(point, _gamePlayManager->CurrentMapIndex());
    _gamePlayManager->Control()->SphereCastExplode(point, Effects::DynamiteExplodeRadius * LevelFit::Scale());
    if (const Ref<CameraShaking> camera = _gamePlayManager->References()->CameraShaking())
        camera->Shake();
    // Reported last, once the blast has been dealt out.
    _gamePlayManager->Control()->OnThrowDynamiteCompleted();
}

} // namespace Game
