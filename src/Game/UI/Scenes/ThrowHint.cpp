#include "Game/UI/Scenes/ThrowHint.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "framework/ServiceLocator.h"

namespace Game {

void ThrowHint::OnCreate() {
    if (Resolve<IDatabaseManager>().LevelData().levelIndex != GameConfigs::LvMin)
        return Object().Destroy();
    _handle.AddObserver(Resolve<IGamePlayManager>(),
                        {.OnCharacterStateChanged = [this](CharacterState state) {
                            if (state == CharacterState::ThrowRope)
                                Object().Destroy();
                        }});
}

} // namespace Game
