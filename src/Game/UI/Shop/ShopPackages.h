#pragma once

#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Effects/ShowUp.h"
#include "Game/UI/Shop/AssetsAppIcons.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// A pack of gold bars for rubies, or for a video. The ruby tab has the same cards, the other way round.
class ShopGoldPackage : public Component {
public:
    Ref<Label> txtGoldReward;
    /// The card of a pack that is given for a video has none.
    Ref<Label> txtCostRuby;
    Ref<Button> btnBuy;
    Ref<UiShowUpEffect> uiEffect;

    /// The package must be the purchase service's own, which outlives the card.
    void SetData(const PurchasableItemPackage& package);
    void OnBtnBuyPressed();

protected:
    void OnCreate() override;

private:
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IManagerAd> _managerAd;
    Inject<IManagerSound> _managerSound;
    Inject<IPurchaseManager> _purchaseManager;
    const PurchasableItemPackage* _package = nullptr;
};

/// One of our other games. The whole card is a button, which opens the game's store page.
class ShopFreePackage : public Component {
public:
    Ref<Image> icon;
    Ref<Label> txtTitle;
    Ref<UiShowUpEffect> uiEffect;

    void SetData(const AppIconData& data);
    void OnBtnBuyPressed();

protected:
    void OnCreate() override;

private:
    std::string _bundleId;
    std::string _url;
    Ref<Button> _btn;
    AppIconData _data;
};

} // namespace Game
