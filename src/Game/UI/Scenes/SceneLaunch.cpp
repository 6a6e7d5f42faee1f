/*
 * Plays the launch as one routine: wait for the installer, resolve the services, sound the clip,
 * stay a while, then leave.
 */
#include "Game/UI/Scenes/SceneLaunch.h"

#include "Game/Configs/Names.h"
#include "Game/Helper/SceneHelper.h"
#include "Game/Installers/LaunchInstaller.h"

namespace Game {

Routine SceneLaunch::Launch() {
    co_await WaitUntil([this] { return installer->IsCompleted(); });
    ResolveInjection(*this);
    audioSource->PlayOneShot(audioClip);
    co_await Delay(maxDelay);
    // Logged before `StartGame`, while this scene is still the current one.
    _gameAnalytics->OnViewShow(SceneHelper::GetCurrentSceneName());
    StartGame();
}

void SceneLaunch::StartGame() const {
    if (_databaseManager->Data().session == 1)
        _gamePlayManager->StartNewGame().Forget();
    else
        SceneHelper::LoadScene(Names::SceneMenu);
}

} // namespace Game
