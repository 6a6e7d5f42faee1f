/*
 * Shows the board between two scenes and then loads the next one. `StartLoading` waits on
 * `_nextSceneTask`, which is completed with a scene name either by a timer or by the player's
 * claim. After that it awaits the caller's hook, prepares the level design and switches scenes.
 */
#include "Game/UI/Scenes/SceneLoading.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/Helper/SceneHelper.h"

namespace Game {
namespace {

// How long the boards without a claim stay up.
constexpr double BoardSeconds = 4;

void ShowMoney(const std::vector<Ref<Label>>& labels, int money) {
    for (const Ref<Label>& label : labels)
        label->SetText(fmt::format("${}", money));
}

} // namespace

void SceneLoading::OnStart() {
    _managerSound->StopMusic();
    _managerSound->PlaySfx(AudioFileName::CutScene);
}

Task<> SceneLoading::StartLoading(SceneFlow next, std::function<Task<>()> onAfterLoaded, int goldBarRewarded,
                                  int currentMoney, int targetMoney) {
    // Stored before `UpdateText`, which reads it to lay out the reward.
    _goldBarRewarded = goldBarRewarded;
    UpdateText(currentMoney, targetMoney);
    // Renewed before `ConfigScene`, whose routine completes it, and so that `CanClaim` starts out
    // undecided.
    _nextSceneTask = {};
    ConfigScene(next);

    // This task outlives the scene, so from here on it reaches the component only through the `Ref`.
    const Ref<SceneLoading> self = *this;
    const std::string sceneName = co_await _nextSceneTask.GetTask();
    if (onAfterLoaded)
        co_await onAfterLoaded();
    co_await self->Preload(sceneName);
    co_await SceneHelper::LoadSceneAsync(sceneName);
}

void SceneLoading::OnBtnClaimRewardPressed() {
    if (CanClaim())
        Claim();
}

void SceneLoading::OnBtnVideoRewardedPressed() {
    // The handle makes `CanClaim` refuse both buttons while the video runs.
    if (CanClaim())
        _video = StartRoutine(ClaimByVideo());
}

void SceneLoading::UpdateText(int currentMoney, int targetMoney) const {
    ShowMoney(txtCurrentGolds, currentMoney);
    ShowMoney(txtTargetGolds, targetMoney);
    // Without a reward the claim button just leads on, and there is nothing for a video to
    // multiply.
    if (_goldBarRewarded <= 0) {
        txtReward->SetText("Next");
        iconReward->SetActive(false);
        btnAdsReward->Object().SetActive(false);
        return;
    }
    txtReward->SetText(std::to_string(_goldBarRewarded));
    txtRewardX2->SetText(std::to_string(_goldBarRewarded * GameConfigs::AdRewardMultiplier));
}

void SceneLoading::ConfigScene(SceneFlow flow) {
    boardSaved->SetActive(flow == SceneFlow::GoToMenuScene);
    boardWin->SetActive(flow == SceneFlow::GoToWinScene);
    boardGameObject->SetActive(flow == SceneFlow::GoToGameOverScene);
    boardNextGoal->SetActive(flow == SceneFlow::GoToNextGoalScene);

    // The win board starts no timer: it stays until the player claims.
    if (flow == SceneFlow::GoToMenuScene || flow == SceneFlow::GoToGameOverScene)
        StartRoutine(LoadScene(Names::SceneMenu));
    else if (flow == SceneFlow::GoToNextGoalScene)
        StartRoutine(LoadScene(Names::SceneGame));
}

Routine SceneLoading::LoadScene(std::string sceneName) {
    co_await Delay(BoardSeconds);
    _nextSceneTask.Complete(sceneName);
}

Routine SceneLoading::ClaimByVideo() {
    // On top of the share that the level has paid.
    const int extra = (GameConfigs::AdRewardMultiplier - 1) * _goldBarRewarded;
    // The payout captures the inventory and the amount, not this component. With a multiplier of 2
    // and 5 bars, `extra` is 5. If the video doesn't pay, the board stays and either button can be
    // pressed again.
    if (co_await _managerAd->PayForVideo(
            [&inventory = *_inventory, extra] { inventory.AddToken(InventoryToken::Gold, extra); }))
        Claim();
}

void SceneLoading::Claim() {
    _nextSceneTask.Complete(Names::SceneMarket);
}

Task<> SceneLoading::Preload(std::string sceneName) const {
    LevelPlayData& run = _database->LevelData();
    // Levels past `LvMax` need no stored design when they are generated at run time. This applies
    // just to the game scene; on the way to any other, the design is loaded.
    if (sceneName == Names::SceneGame && _remoteConfig->IsGenerateLevelRumTime() &&
        run.levelIndex > GameConfigs::LvMax)
        co_return;
    // A cheat difficulty above 0 overrides the run's own.
    const int difficulty = _cheatData->Difficult() > 0 ? _cheatData->Difficult() : run.LevelDifficult();
    co_await _genLevelManager->LoadDesignLevel(run.levelIndex, difficulty);
}

} // namespace Game
