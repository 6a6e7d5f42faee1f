#pragma once

#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/IManagerSpine.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Times/IManagerDailyReward.h"
#include "Game/UI/Popups/PopupBase.h"
#include "Game/UI/Popups/WheelCards.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"

namespace Game {

/// A strip of nine prizes that runs past a needle. The prize is in the wallet before the strip moves, so
/// quitting during a spin loses nothing.
class PopupLuckyWheel : public PopupBase {
public:
    Ref<Button> btnSpin;
    Ref<Button> btnSpinByAd;
    Ref<Button> btnSpinByRuby;
    Ref<Label> txtTicket;
    Ref<Label> txtTimeForFreeTicket;
    /// Equally wide and side by side. A card's local x is its left edge, from the strip's left end.
    Ref<Image> ticket1, miner1, ruby1, ruby10, gold5, gold10, ruby2, gold50, ruby5;
    Ref<SkeletonGraphic> minerSkeletonGraphic;
    float spinTime = 4.5f;
    float rewardTime = 0.5f;

    void OnBtnSpin();
    void OnBtnSpinByAdPressed();
    void OnBtnSpinByRubyPressed();

    /// False, with nothing changed, if the payment is refused.
    bool Spin(PaymentMethod paymentMethod, int amount);
    void RefreshUi();
    void UpdateTimeLeft();
    void UpdateFreeTicketEachSeconds();
    void SpinCompleted();
    void SetLockUI(bool locked);
    /// Throws `std::out_of_range` for a prize without a card.
    Image& FindRewardObject(const LuckySpinReward& reward) const;
    void SetupMinerSpine(LuckySpinRewardMiner reward);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine SpinByVideo();
    void GrantFreeTicket();
    void RunStrip();
    void MoveStrip(float distance);
    void ShowReward();
    /// In the claim dialog; also when the wheel has gone during the video that paid for the spin.
    static void ShowPrize(const LuckySpinReward& reward);

    Inject<IManagerDailyReward> _dailyReward;
    Inject<IDatabaseManager> _database;
    Inject<IManagerSpine> _managerSpine;
    Inject<IManagerAd> _managerAd;
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IManagerSound> _managerSound;
    std::string _defaultTimeLeftTxt;
    Ref<Image> _rewardCard;
    LuckySpinReward _rewardDetail;
    std::vector<Ref<Image>> _allCards;
    std::vector<std::shared_ptr<ICard>> _spinningCards;
    float _cardWidth = 0;
    float _totalCardsWidth = 0;
    float _needlePosX = 0;
    float _distanceTravelled = 0;
    bool _lockUI = false;
};

} // namespace Game
