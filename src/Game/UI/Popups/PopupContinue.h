#pragma once

#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/UI/Popups/PopupBase.h"
#include "engine/ui/Label.h"

namespace Game {

/// When the time is up short of the goal: pass the level for rubies or a video. Closing it gives up.
class PopupContinue : public PopupBase {
public:
    Ref<Label> txtRuby;
    Ref<Label> txtCost;
    Ref<Button> btnAd;
    Ref<Button> btnRuby;

    /// At most one of the three runs.
    PopupContinue& Init(Action winByRuby, Action winByAds, Action surrender);

    /// With too few rubies it opens the ruby shop instead.
    void OnBtnHearthPressed();
    void OnBtnAdsPressed();

protected:
    void OnCreate() override;
    void OnStart() override { UpdateUI(); }
    void OnDestroy() override;
    void ForgetAnswers() override { _onWinByRuby = _onWinByAds = _onSurrender = nullptr; }

private:
    void UpdateUI();
    Routine PassByVideo();
    void Decide(Action& outcome);

    Inject<IDatabaseManager> _database;
    Inject<IManagerAd> _managerAd;
    Inject<IGeneralEvents> _managerEvents;
    Action _onWinByRuby;
    Action _onWinByAds;
    Action _onSurrender;
};

} // namespace Game
