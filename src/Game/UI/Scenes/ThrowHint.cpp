/*
 * Removes the hint at once on any level but the first; otherwise it watches the game, hiding the
 * hint in a pause and destroying it at the first throw.
 */
#include "Game/UI/Scenes/ThrowHint.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "framework/ServiceLocator.h"

namespace Game {

void ThrowHint::OnCreate() {
    // Returns before anything is observed, so `_handle` stays empty here.
    if (Resolve<IDatabaseManager>().LevelData().levelIndex != GameConfigs::LvMin)
        return Object().Destroy();
    // Only deactivated, so that it comes back when the game resumes.
    const auto hideInPause = [this](bool paused) { Object().SetActive(!paused); };
    const auto leaveAtThrow = [this](CharacterState state) {
        if (state == CharacterState::ThrowRope)
            Object().Destroy();
    };
    // Both callbacks capture `this`, so `OnDestroy` disposes of the handle.
    _handle.AddObserver(Resolve<IGamePlayManager>(),
                        {.OnGamePauseState = hideInPause, .OnCharacterStateChanged = leaveAtThrow});
}

} // namespace Game
