#pragma once

#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/Times/IManagerDailyReward.h"
#include "Game/UI/Popups/PopupBase.h"
#include "engine/ui/Label.h"

namespace Game {

/// One step of the gift ladder.
class HourlyGiftBreadcrumb : public Component {
public:
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> txt;
    /// Shown once this gift has been claimed.
    Ref<GameObject> check;
    Color activeColor;
    Color inactiveColor;

    void SetValue(int value) const { txt->SetText(std::to_string(value)); }
    void Active() const { background->color = activeColor; }
    void Inactive() const { background->color = inactiveColor; }
};

/// The gift ladder: the first gift is free, the others are for a video, until the ladder renews.
class PopupHourlyGift : public PopupBase {
public:
    std::vector<Ref<HourlyGiftBreadcrumb>> breadcrumb;
    std::vector<Ref<Label>> txtRewardAmount;
    Ref<Label> txtRenew;
    Ref<Label> txtTime;
    Ref<Image> imgGold;
    Ref<Image> imgRuby;
    Ref<Button> btnClaim;
    Ref<Button> btnClaimMore;
    Ref<GameObject> buttonsClaimGroup;
    /// Shown in place of that group once every gift has been claimed.
    Ref<GameObject> allClaimed;

    void SetupUI();
    void UpdateUI();
    void UpdateTime();
    void OnBtnClaimReward();
    void ReceiveReward(HourlyGiftReward gift);

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnStart() override;

private:
    Routine Claim();
    /// Also when the popup has gone during the video that pays for the gift.
    static void ReceiveReward(Ref<PopupHourlyGift> popup, HourlyGiftReward gift);
    void SetLockUI(bool locked);

    Inject<IManagerDailyReward> _dailyReward;
    Inject<IManagerAd> _managerAd;
    Inject<IManagerSound> _managerSound;
    int _giftIndex = 0;
    bool _lockUI = false;
};

} // namespace Game
