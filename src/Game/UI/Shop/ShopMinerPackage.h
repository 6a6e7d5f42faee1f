#pragma once

#include "Game/GamePlay/MinerRenderer.h"
#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Effects/ShowUp.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// A miner's card: buy or borrow him, and then put him to work.
class ShopMinerPackage : public Component {
public:
    MinerTag minerTag = MinerTag::Classic;
    Ref<Label> txtName;
    /// Behind the miner. Each has a colour of `stageColors`, in turn.
    Ref<Image> stage;
    std::vector<Color> stageColors;
    Ref<GameObject> minerContainer;
    Ref<GameObject> backLight;
    /// Never shown: every player has the sale price.
    Ref<Button> btnBuyNormal;
    Ref<Button> btnSaleOff;
    Ref<Button> btnFreeTry;
    Ref<Button> btnSelect;
    Ref<GameObject> check;
    /// Marks the miner who is only on loan.
    Ref<GameObject> loanMark;
    Ref<Label> txtCost;
    Ref<Label> txtCost2;
    /// The list price.
    Ref<Label> txtCost3;
    Ref<Image> imgCurrency1;
    Ref<Image> imgCurrency2;
    Sprite ruby;
    Ref<UiShowUpEffect> uiEffect;

    /// The package must be the purchase service's own, which outlives the card.
    void SetData(const PurchasableMinerPackage& minerDetail, PriceDetail priceDetail,
                 const Prefab& minerAsset);

    void OnBtnBuyPressed();
    void OnBtnBuyByAdPressed();
    void OnBtnSelect();
    void OnBtnPreview();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Not a routine, so that it unlocks the card only if the card is still there.
    static Task<> BorrowForVideo(Ref<ShopMinerPackage> card, MinerTag tag);

    void UpdateState();
    void UpdatePrices() const;
    void Perform(CharSpineAnimName animation);

    Inject<IDatabaseManager> _database;
    Inject<IManagerAd> _managerAd;
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IPurchaseManager> _purchaseManager;
    Inject<IGeneralEvents> _managerEvents;
    Inject<IManagerSound> _managerSound;
    Inject<IInventory> _inventory;
    const PurchasableMinerPackage* _minerPackageDetail = nullptr;
    PriceDetail _priceDetail;
    Ref<AssetMinerPrefabUI> _minerAsset;
    bool _lockUI = false;
};

} // namespace Game
