/*
 * Drives the rope's length from the miner's state. A state change or a pickup installs an
 * accelerator, `FixedUpdate` applies it step by step, and the rope's return to its resting length
 * ends the run and reports it. Sound, smoke and the `_pulling` flag belong to a run, so `Run`
 * clears them before anything new begins.
 */
#include "Game/GamePlay/Rope/RopeController.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/Items/IItem.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "Game/GamePlay/Rope/RopeRenderer.h"

namespace Game {

void Smoker::Start() {
    _running = true;
    _accumulated = _data.timeBetweenSmoke;
}

void Smoker::Update(float dt) {
    if (!_running)
        return;
    _data.debugTime = _accumulated += dt;
    if (_accumulated < _data.timeBetweenSmoke)
        return;
    // The overshoot is dropped, not carried over: with an interval of 0.05 and steps of 0.02,
    // puffs come 0.06 apart.
    _accumulated = 0;
    if (const Ref<Hook> hook = _gamePlayManager.References()->Hook())
        _managerPrefab.SpawnSmoke(hook->Center());
}

void RopeController::OnCreate() {
    ResolveInjection(*this);
    // Needs the injected services, and must exist before the first state change, since `Run` uses
    // it unchecked.
    _smoker.emplace(*_managerPrefab, *_gamePlayManager, smokeData);
    _previousLength = ropeRenderer->RopeLength();
    Observe({.OnGamePauseState = [this](bool paused) { OnGamePauseState(paused); },
             .OnCharacterStateChanged = [this](CharacterState state) { OnCharacterStateChanged(state); },
             .OnItemPickedUp = [this](Ref<IItem> item) { OnItemPickedUp(*item); }});
}

void RopeController::OnCharacterStateChanged(CharacterState state) {
    if (state == CharacterState::ThrowRope) {
        Run(std::make_unique<AcceleratorThrow>(accelerateSpeed));
        _managerSound->PlaySfx(AudioFileName::Dig, false);
        ropeElastic->Jiggle(0.5f);
    } else if (state == CharacterState::ThrowDynamite) {
        Run(nullptr);
    } else if (state == CharacterState::PullNothing || state == CharacterState::HitBorder) {
        StartPull(std::make_unique<AcceleratorConstantPull>(accelerateSpeed.finalSpeed),
                  AudioFileName::PullOrg);
    }
    // Tested apart from the chain above because hitting the border both starts a pull and adds its
    // own sound and wobble.
    if (state == CharacterState::HitBorder) {
        _managerSound->PlaySfx(AudioFileName::OhOh, false);
        ropeElastic->Jiggle();
    }
}

void RopeController::OnItemPickedUp(IItem& item) {
    const float strength = _gamePlayManager->Control()->GetCurrentStrength();
    // The pull speed is divided by this, so a negative weight would lengthen the rope. The lower
    // limit steps in when the miner's strength nearly matches or exceeds the item's weight.
    const float weight = std::max<float>(item.GetWeight() - strength, GamePhysics::ItemMinWeight);
    StartPull(std::make_unique<AcceleratorHeavyPull>(accelerateSpeed, weight), AudioFileName::Pull);
    // Has to follow `StartPull`, which stops the smoker by way of `Run`.
    if (weight >= static_cast<float>(smokeData.minWeightForSmoke))
        _smoker->Start();
    ropeElastic->Jiggle();
}

void RopeController::OnGamePauseState(bool paused) {
    _paused = paused;
    StopPullSound();
    if (_pulling && !paused)
        _managerSound->PlaySfx(AudioFileName::Pull, true);
}

void RopeController::Run(std::unique_ptr<IAccelerator> accelerator) {
    _accelerator = std::move(accelerator);
    _pulling = false;
    _smoker->Stop();
    StopPullSound();
}

void RopeController::StartPull(std::unique_ptr<IAccelerator> accelerator, AudioFileName sound) {
    Run(std::move(accelerator));
    _pulling = true;
    // A blast can start a pull during a pause.
    if (!_paused)
        _managerSound->PlaySfx(sound, true);
}

void RopeController::StopPullSound() {
    _managerSound->StopSfx(AudioFileName::PullOrg);
    _managerSound->StopSfx(AudioFileName::Pull);
}

void RopeController::FixedUpdate() {
    _previousLength = ropeRenderer->RopeLength();
    const bool runs = _accelerator && !_paused;
    // Called even with 0, because `LateUpdate` left the mesh at a blended length and this puts it
    // back to the real one.
    ropeRenderer->AddRopeLength(runs ? _accelerator->Update(Time::FixedDelta) : 0);
    if (!runs)
        return;
    // Checked after the length has changed: a throw begins at the resting length, and would end at
    // once if this came first.
    if (!ropeRenderer->IsMinRopeLength())
        return _smoker->Update(Time::FixedDelta);
    // Cleared before the report, so that a run started in response to it is not wiped out.
    Run(nullptr);
    ropeRenderer->ResetRopeLength();
    _gamePlayManager->Control()->OnPullCompleted();
}

// Drawn between its last two steps, like the swing.
void RopeController::LateUpdate() {
    ropeRenderer->ApplyNewMeshLength(Lerp(_previousLength, ropeRenderer->RopeLength(), Time::StepFraction()));
}

} // namespace Game
