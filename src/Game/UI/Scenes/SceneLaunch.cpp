#include "Game/UI/Scenes/SceneLaunch.h"

#include "Game/Configs/Names.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Helper/SceneHelper.h"
#include "Game/Installers/LaunchInstaller.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "framework/ServiceLocator.h"

namespace Game {

Routine SceneLaunch::Launch() {
    co_await WaitUntil([this] { return installer->IsCompleted(); });
    audioSource->PlayOneShot(audioClip);
    co_await Delay(maxDelay);
    Resolve<IGameAnalytics>().OnViewShow(SceneHelper::GetCurrentSceneName());
    StartGame();
}

void SceneLaunch::StartGame() {
    if (Resolve<IDatabaseManager>().Data().session == 1)
        Resolve<IGamePlayManager>().StartNewGame().Forget();
    else
        SceneHelper::LoadScene(Names::SceneMenu);
}

} // namespace Game
