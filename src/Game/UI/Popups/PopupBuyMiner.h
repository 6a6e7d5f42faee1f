#pragma once

#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/IManagerSpine.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Popups/PopupBase.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"

namespace Game {

/// After a level won with a borrowed miner: the chance to keep him.
class PopupBuyMiner : public PopupBase {
public:
    /// The player's balance in the miner's currency.
    Ref<Label> txtMoney;
    Ref<Label> txtCost;
    Ref<Label> txtListPrice;
    Ref<Label> txtName;
    Ref<SkeletonGraphic> minerSpine;
    std::vector<Ref<Image>> imgGold;
    std::vector<Ref<Image>> imgRuby;

    /// Offers `miner`, whose loan the won level has already ended. `onNext` runs once: when this popup
    /// hides or, after a purchase, when the claim dialog does.
    PopupBuyMiner& Init(MinerTag miner, Action onNext);
    void InitMiner();
    void UpdateUI();
    void OnBtnBuyPressed();

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnStart() override;
    void OnDestroy() override;
    void ForgetAnswers() override { _onNext = nullptr; }

private:
    Inject<IDatabaseManager> _database;
    Inject<IManagerSpine> _managerSpine;
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IGeneralEvents> _mgEvent;
    Inject<IManagerSound> _managerSound;
    Inject<IPurchaseManager> _purchaseManager;
    Inject<IInventory> _inventory;
    const PurchasableMinerPackage* _minerPackageDetail = nullptr;
    PriceDetail _priceDetail;
    MinerTag _miner = MinerTag::Classic;
    Action _onNext;
};

} // namespace Game
