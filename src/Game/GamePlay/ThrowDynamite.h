#pragma once

#include "Game/GamePlay/LevelPart.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/IManagerSound.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

/// The stick that flies from the miner's hand to the hook. A pause does not stop it.
class ThrowDynamite final : public LevelPart {
public:
    /// Its object starts where the stick leaves the hand.
    Ref<SpriteRenderer> dynamite;
    /// World units, and turns, a second.
    float moveSpeed = 16;
    float rotateSpin = 5;

    void Explosive(Vec2 point);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Throw();
    Routine Fly(Vec2 target);

    Inject<IManagerSound> _managerSound;
    Inject<IManagerPrefab> _managerPrefab;
    Vec2 _startPosition{};
    RoutineHandle _flight;
};

} // namespace Game
