#pragma once

#include "Game/GamePlay/LevelPart.h"
#include "Game/Manager/IManagerSpine.h"
#include "Game/Manager/Saves/IDatabaseManager.h"

namespace Game {

class MinerRendererMesh;

/// The miner at the winch, who acts out each `CharacterState`.
class Character final : public SavedLevelPart {
public:
    /// How long the throw and the strong pose refuse to be cut short.
    static constexpr float DefaultDelayDuration = 0.25f;

    Ref<MinerRendererMesh> minerRenderer;

    void PlayAnim(CharacterState state);
    bool CanPlayAnim() const { return _lock <= 0; }
    void Pause();
    void Resume();
    /// Shows the selected miner.
    void UpdateCharacterSpine();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Play(CharSpineAnimName anim, float lock = 0);

    Inject<IDatabaseManager> _database;
    CharSpineAnimName _current = CharSpineAnimName::Wait;
    float _lock = 0;
};

} // namespace Game
