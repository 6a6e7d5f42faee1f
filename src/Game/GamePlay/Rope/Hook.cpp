/*
 * Ties the claw's collider and animator to the level. Touches go out to the game's control, and
 * state changes come back to shut or reopen the claw. The collider's enabled flag doubles as the
 * record of whether the claw is shut.
 */
#include "Game/GamePlay/Rope/Hook.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Game {

void Hook::OnCreate() {
    ResolveInjection(*this);
    _radius = hookCollider->Bounds().Extents().x;
    hookCollider->onTriggerEnter.Connect(*this, &Hook::OnTriggerEnter);
    Observe({.OnNotify = [this](Notify notify) { OnNotify(notify); },
             .OnCharacterStateChanged = [this](CharacterState state) { OnCharacterStateChanged(state); }});
}

Vec2 Hook::Center() const {
    return hookCollider->Bounds().Center();
}

void Hook::OnTriggerEnter(Collider& other) {
    _gamePlayManager->Control()->CollisionWithItem(ItemHelper::GetItemBody(other));
}

void Hook::OnNotify(Notify notify) {
    // Rope smoke and dynamite find the hook through this reference.
    if (notify == Notify::GameInitialized)
        _gamePlayManager->References()->SetHook(this);
}

void Hook::OnCharacterStateChanged(CharacterState state) {
    if (state == CharacterState::PickUpItem) {
        hookAnimator->SetTrigger(Close);
        hookCollider->SetEnabled(false);
        _managerPrefab->SpawnMetalSpark(spikePosition->Position());
    } else if (state == CharacterState::MinerReady && !hookCollider->IsEnabled()) {
        // After a pull that caught nothing the collider is still enabled, so the animator gets no
        // needless trigger.
        hookAnimator->SetTrigger(Open);
        hookCollider->SetEnabled(true);
    }
}

} // namespace Game
