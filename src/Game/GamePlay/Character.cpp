/*
 * Turns changes of the character's state into animations of the miner shown by `minerRenderer`.
 * Observed events lead to `PlayAnim`, which picks the animation, and then to `Play`, which starts
 * it unless an earlier one still holds the lock. `Update` runs that lock down.
 */
#include "Game/GamePlay/Character.h"

#include "Game/GamePlay/MinerRenderer.h"

namespace Game {

void Character::OnCreate() {
    // Comes first because `UpdateCharacterSpine` below reads the selected skin through
    // `_database`.
    ResolveInjection(*this);
    SavedLevelPart::OnCreate();
    Observe({.OnGamePauseState = [this](bool paused) { paused ? Pause() : Resume(); },
             .OnCharacterStateChanged = [this](CharacterState state) { PlayAnim(state); }});
    UpdateCharacterSpine();
}

void Character::Update() {
    _lock -= Time::Delta();
}

void Character::PlayAnim(CharacterState state) {
    switch (state) {
    case CharacterState::ThrowRope:
        return Play(CharSpineAnimName::Dig);
    case CharacterState::HitBorder:
    case CharacterState::PullNothing:
        // Starts no animation, so the miner goes on with the one last set.
        _current = CharSpineAnimName::Wait;
        return;
    case CharacterState::PickUpItem:
        return Play(CharSpineAnimName::Pull);
    case CharacterState::TookItem:
    case CharacterState::MinerReady:
        return Play(CharSpineAnimName::Wait);
    case CharacterState::ThrowDynamite:
        return Play(CharSpineAnimName::Throw, DefaultDelayDuration);
    case CharacterState::TookStrongBooster:
        return Play(CharSpineAnimName::Strong, DefaultDelayDuration);
    case CharacterState::TookDynamite:
    case CharacterState::Unknown:
        return;
    }
}

// A request during the lock is dropped, not queued: after a throw locks for 0.25 seconds, a pull
// that comes 0.1 seconds later is never shown.
void Character::Play(CharSpineAnimName anim, float lock) {
    if (!CanPlayAnim())
        return;
    _current = anim;
    // The default of 0 lets the very next request cut in.
    _lock = lock;
    // Only the pull loops; the other animations run once.
    minerRenderer->miner->SetAnimation(anim, anim == CharSpineAnimName::Pull);
}

void Character::Pause() {
    minerRenderer->miner->SetPause(true);
}

void Character::Resume() {
    minerRenderer->miner->SetPause(false);
}

void Character::UpdateCharacterSpine() {
    minerRenderer->SpawnMiner(_database->Data().selectingMiner);
}

} // namespace Game
