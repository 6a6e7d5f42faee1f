#pragma once

#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Effects/ShowUp.h"
#include "Game/UI/Popups/PopupBase.h"
#include "Game/UI/Shop/AssetsAppIcons.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Game {

struct AssetsMiners;

enum class ShopTabType { Gold, Ruby, Miner, App };

/// Four tabs over one list of cards, which is built anew for each tab.
class PopupShop : public PopupBase {
public:
    Ref<Image> btnGold;
    Ref<Image> btnRuby;
    Ref<Image> btnMiner;
    Ref<Image> btnFree;
    Sprite spriteHighlight;
    Sprite spriteDisable;
    Sprite spriteNormal;
    /// Shown on the miner tab while that is locked.
    Ref<GameObject> minerLock;
    Ref<Label> txtCurrentGold;
    Ref<Label> txtCurrentRuby;
    /// A line about the open tab.
    Ref<Label> txtTips;
    /// Its content is a grid, whose cells take the size of the cards.
    Ref<ScrollView> scrollRect;
    Ref<UiShowUpEffectGroup> buttonsEffectGroup;
    Ref<UiShowUpEffectGroup> packagesEffectGroup;
    /// One for each pack of the catalogue, in its order.
    std::vector<Prefab> goldPackages;
    std::vector<Prefab> rubyPackages;
    /// A resource, which outlives every popup.
    const AssetsMiners* minersData = nullptr;
    Prefab minerPackagePrefab;
    AssetsAppIcons appsData;
    Prefab appPackagePrefab;

    /// Switches the open shop to that tab, or opens one there.
    static void Open(ShopTabType tabType);
    /// Says that the gold bars or the rubies do not suffice; OK leads to their tab. Nothing for other means.
    static void OfferMore(PaymentMethod missing, IManagerLanguages& languages);

    void ShowShop(ShopTabType tabType);
    void AutoShowTab();
    void ShowShopGold();
    void ShowShopRuby();
    /// While the miners are locked it says so, and keeps the list as it is.
    void ShowShopMiner();
    void ShowShopFree();
    void UpdateUI();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool AreMinersUnlocked() const;
    void ResetTabs() const;
    void OpenTab(Image& tab, MulTextCode tips, const Action& fill);
    void AddPacks(const std::vector<Prefab>& templates, PurchasableCategory category, PaymentMethod paidWith);
    void AddMiners();
    template <class Card>
    Card& AddCard(const Prefab& prefab);

    Inject<IDatabaseManager> _database;
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IGeneralEvents> _generalEvents;
    Inject<IPurchaseManager> _purchaseManager;
    Inject<IInventory> _inventory;
    ShopTabType _willShow = ShopTabType::Gold;
};

/// Binds the shop's tabs and its exit, when it is created.
class PopUpShopButtons : public Component {
public:
    Ref<PopupShop> shop;
    Ref<Button> tabGold;
    Ref<Button> tabRuby;
    Ref<Button> tabMiner;
    Ref<Button> tabApp;
    Ref<Button> btnExit;

protected:
    void OnCreate() override;

private:
    void Bind(Button& button, Action action);

    Inject<IManagerSound> _sound;
};

} // namespace Game
