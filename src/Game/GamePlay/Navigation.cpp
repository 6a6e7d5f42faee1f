/*
 * Carries the player from one scene to the next through the loading scene. The public moves differ
 * only in the flow, the numbers and the optional follow-up that they hand to `Move`, with 0 for a
 * number the flow has no use for.
 */
#include "Game/GamePlay/Navigation.h"

#include "Game/Configs/Names.h"
#include "Game/Helper/SceneHelper.h"
#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/UI/Scenes/SceneLoading.h"
#include "framework/ServiceLocator.h"

namespace Game {
namespace {

// Each call spends one saved skip before it will show an ad: with 2 skips left, two calls pass
// silently and the third shows one.
Task<> ShowInterstitial() {
    int& skips = Resolve<IDatabaseManager>().Data().allowToSkipInterstitial;
    if (skips > 0)
        --skips;
    else
        co_await Resolve<IManagerAd>().ShowInterstitial();
}

// The arguments are taken by value because the coroutine still needs them after the caller's
// temporaries are gone.
Task<> Move(SceneFlow flow, std::function<Task<>()> onAfterLoaded, int goldBars, int money, int goal) {
    const Ref<SceneLoading> scene = co_await SceneHelper::LoadSceneAsync<SceneLoading>(Names::SceneLoading);
    co_await scene->StartLoading(flow, onAfterLoaded, goldBars, money, goal);
}

} // namespace

Task<> DefaultNavigation::GoToGameScene(int targetMoney) {
    return Move(SceneFlow::GoToNextGoalScene, ShowInterstitial, 0, 0, targetMoney);
}

Task<> DefaultNavigation::GoToWin(int goldBarRewarded, int currentMoney) {
    return Move(SceneFlow::GoToWinScene, {}, goldBarRewarded, currentMoney, 0);
}

Task<> DefaultNavigation::GoToGameOver(int goldBarRewarded, int currentMoney, int targetMoney) {
    return Move(SceneFlow::GoToGameOverScene, ShowInterstitial, goldBarRewarded, currentMoney, targetMoney);
}

Task<> DefaultNavigation::GoToMenu() {
    return Move(SceneFlow::GoToMenuScene, ShowInterstitial, 0, 0, 0);
}

} // namespace Game
