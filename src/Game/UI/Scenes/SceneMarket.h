/*
 * Declares the market scene between levels, where a tap selects a booster and another tap on it
 * buys it. The selection lives in `_boosterSelected` between the two taps, and `BuyBooster` takes
 * only the way of paying, so a booster has to be selected before it is called. The services are
 * injected in `OnCreate`, so nothing may use them earlier.
 */
#pragma once

#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Manager/IGamePlayMarket.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/IManagerSpine.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Effects/TextEffects.h"
#include "Game/UI/Scenes/MarketWidgets.h"
#include "Game/UI/UiBase.h"
#include "engine/animation/Skeleton.h"

namespace Game {

/// Between two levels, a seller offers boosters for the run's money or for a video.
class SceneMarket : public UiBase {
public:
    std::vector<Ref<MarketItem>> marketItems;
    Ref<Label> txtItemPrice;
    Ref<Label> txtLevel;
    Ref<Label> txtLvGold;
    Ref<Label> txtDynamite;
    Ref<Label> txtGold;
    Ref<Label> txtOffer;
    Ref<SkeletonGraphic> seller;
    Ref<Button> btnOffer;
    Ref<BuyBoosterButtonsGroup> buyBoosterButtonsGroup;
    Ref<TextTypingV2> txtSeller;

    /// The first tap selects; the second buys, with money if that suffices, else with a video.
    void OnBtnBoosterPressed(MarketBoosterTag tag);
    void BuyBooster(MarketBuyType buyType);
    void OnBtnNextLevelPressed();
    void OnBtnShopPressed();
    void OnBtnOfferPressed();

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateText();
    void UpdatePrices();
    void UpdateOfferDuration();
    void Select(MarketBoosterTag tag);
    // A routine, because paying with a video has to wait for the video, which takes many frames.
    Routine Purchase(MarketBuyType buyType);
    void OnPurchased();
    void NextLevel();

    void SellerTalk();
    void SellerHappy();
    void SellerBlink();
    void SellerAct(SellerAnimName name, float seconds);
    void SetTextForSeller();
    void ChangeCharacterAnim(SellerAnimName name, bool loop);

    Inject<IDatabaseManager> _database;
    Inject<IGamePlayMarket> _market;
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IManagerSpine> _managerSpine;
    Inject<IGeneralEvents> _mgEvent;
    Inject<IManagerSound> _managerSound;
    Inject<IGamePlayManager> _gamePlayManager;
    Inject<IPurchaseManager> _purchaseManager;
    // Carries the choice from the first tap to the second. It starts as `Unknown`, so that the
    // first tap on a booster finds no earlier choice to confirm.
    MarketBoosterTag _boosterSelected = MarketBoosterTag::Unknown;
    bool _happySeller = false;
    // Starts open. It belongs to this scene object, so a newly created market begins unlocked.
    bool _lockButtons = false;
};

} // namespace Game
