#pragma once

#include "Game/GamePlay/LevelPart.h"
#include "Game/GamePlay/Rope/Accelerators.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/IManagerSound.h"

namespace Game {

class RopeElastic;
class RopeRenderer;

struct SmokeData {
    /// The weight of a pull, less the miner's strength, from which the hook smokes.
    int minWeightForSmoke = 0;
    float timeBetweenSmoke = 0;
    /// The time since the last puff, for display only.
    float debugTime = 0;
};

/// Puffs smoke at the hook during a heavy pull.
class Smoker {
public:
    Smoker(IManagerPrefab& managerPrefab, IGamePlayManager& gamePlayManager, SmokeData& data)
        : _managerPrefab(managerPrefab), _gamePlayManager(gamePlayManager), _data(data) {}

    /// The first puff comes with the next update.
    void Start();
    void Stop() { _running = false; }
    void Update(float dt);

private:
    IManagerPrefab& _managerPrefab;
    IGamePlayManager& _gamePlayManager;
    SmokeData& _data;
    float _accumulated = 0;
    bool _running = false;
};

/// Pays out and winds in the rope, as the miner's state says.
class RopeController final : public LevelPart {
public:
    Ref<RopeRenderer> ropeRenderer;
    Ref<RopeElastic> ropeElastic;
    AccelerateSpeed accelerateSpeed;
    SmokeData smokeData;

protected:
    void OnCreate() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override { StopPullSound(); }

private:
    void OnCharacterStateChanged(CharacterState state);
    void OnItemPickedUp(IItem& item);
    void OnGamePauseState(bool paused);
    /// Ends whatever the rope was doing, with its smoke and its sound.
    void Run(std::unique_ptr<IAccelerator> accelerator);
    void StartPull(std::unique_ptr<IAccelerator> accelerator, AudioFileName sound);
    void StopPullSound();

    Inject<IManagerSound> _managerSound;
    Inject<IManagerPrefab> _managerPrefab;
    /// Null while the rope stands still.
    std::unique_ptr<IAccelerator> _accelerator;
    std::optional<Smoker> _smoker;
    float _previousLength = 0;
    bool _pulling = false;
    bool _paused = false;
};

} // namespace Game
