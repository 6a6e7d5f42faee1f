#pragma once

#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/ICheatData.h"
#include "Game/Manager/IGenLevelManager.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/RemoteConfig/IGameRemoteConfigManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IInventory.h"
#include "Game/UI/UiBase.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace Game {

/// The board between two scenes: the next goal, a win with its reward, game over, or "game saved".
class SceneLoading : public UiBase {
public:
    Ref<GameObject> boardNextGoal;
    /// Game over.
    Ref<GameObject> boardGameObject;
    Ref<GameObject> boardWin;
    /// Shown along with any of the others.
    Ref<GameObject> boardLoading;
    Ref<GameObject> boardSaved;
    std::vector<Ref<Label>> txtCurrentGolds;
    std::vector<Ref<Label>> txtTargetGolds;
    Ref<Label> txtReward;
    /// The gold bar beside `txtReward`.
    Ref<GameObject> iconReward;
    Ref<Label> txtRewardX2;
    Ref<Button> btnAdsReward;

    /// Shows the board for `next`, and ends when the scene after it has loaded. `onAfterLoaded`, which may
    /// be empty, is awaited as soon as that scene is decided.
    Task<> StartLoading(SceneFlow next, std::function<Task<>()> onAfterLoaded, int goldBarRewarded,
                        int currentMoney, int targetMoney);

    /// The level has paid its reward before its board shows; a watched video adds as much again. A board
    /// moves on once, whichever of these is pressed and however often.
    void OnBtnClaimRewardPressed();
    void OnBtnVideoRewardedPressed();

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnStart() override;

private:
    void UpdateText(int currentMoney, int targetMoney) const;
    void ConfigScene(SceneFlow flow);
    Routine LoadScene(std::string sceneName);
    Routine ClaimByVideo();
    bool CanClaim() const { return !_nextSceneTask.IsDone() && !_video.IsRunning(); }
    /// Moves on to the market.
    void Claim();
    Task<> Preload(std::string sceneName) const;

    Inject<IDatabaseManager> _database;
    Inject<IManagerAd> _managerAd;
    Inject<IManagerSound> _managerSound;
    Inject<IInventory> _inventory;
    Inject<ICheatData> _cheatData;
    Inject<IGenLevelManager> _genLevelManager;
    Inject<IGameRemoteConfigManager> _remoteConfig;
    Completion<std::string> _nextSceneTask;
    RoutineHandle _video;
    int _goldBarRewarded = 0;
};

} // namespace Game
