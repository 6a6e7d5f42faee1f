#pragma once

#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/UI/Popups/PopupBase.h"

namespace Game {

/// The cheat panel. It changes the saved records in place, and holds the level still while it is open.
class PopupCheat final : public PopupBase {
public:
    // Shown only over a level.
    Ref<Toggle> tggAutoPlay;
    Ref<Toggle> tggDrawLine;
    Ref<Button> btnTimeOut;
    Ref<Button> btnInfinityTime;
    Ref<Button> btnNextLv;
    Ref<Button> btnAddStrength;

    Ref<Button> btnReachGoal;
    Ref<Button> btnAddGoldBar;
    Ref<Button> btnAddRuby;
    Ref<Button> btnAddDynamite;
    Ref<Button> btnUnlockLuckyWheelAndSkins;
    /// It has no action, so the template keeps it hidden.
    Ref<Button> btnSkipRewardedAd;

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnStart() override;

private:
    void BindLevelControls();
    void BindWalletButtons();
    void PauseUntilHidden();

    void TimeOut();
    void StopTime();
    void NextLevel();
    void ReachGoal();
    void AddStrength();

    Inject<IGamePlayManager> _gamePlayManager;
    Inject<IDatabaseManager> _database;
    Inject<IDataHelper> _dataHelper;
    Inject<IGeneralEvents> _events;
};

} // namespace Game
