/*
 * Runs the shop: a request for a tab goes through `ShowShop` to one of the tab methods, and these
 * hand `OpenTab` a function that puts the cards into the emptied list. `_willShow` holds the tab
 * asked for last, which lets a request outlast the opening animation. The balance labels follow
 * the `UpdateUI` event between creation and destruction. `PopUpShopButtons` leads the tab buttons
 * into the same `ShowShop`, after a click sound.
 */
#include "Game/UI/Popups/PopupShop.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Helper/Helpers.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupQuickNotify.h"
#include "Game/UI/Shop/ShopMinerPackage.h"
#include "Game/UI/Shop/ShopPackages.h"

namespace Game {

void PopupShop::Open(ShopTabType tabType) {
    (Popup::IsExist<PopupShop>() ? Popup::Get<PopupShop>() : Popup::Create<PopupShop>()).ShowShop(tabType);
}

void PopupShop::OfferMore(PaymentMethod missing, IManagerLanguages& languages) {
    const bool ruby = missing == PaymentMethod::Ruby;
    if (!ruby && missing != PaymentMethod::Gold)
        return;
    const MulTextCode text = ruby ? MulTextCode::not_enough_ruby : MulTextCode::not_enough_goldbar;
    // The function keeps only the flag, not `languages`, so it does not depend on that reference
    // when OK is pressed later.
    Popup::Create<PopupConfirm>().ShowTextConfirm(
        languages.GetText(text), [ruby] { Open(ruby ? ShopTabType::Ruby : ShopTabType::Gold); });
}

void PopupShop::OnCreate() {
    ResolveInjection(*this);
    _generalEvents->AddListener(EventId::UpdateUI, *this, &PopupShop::UpdateUI);
}

void PopupShop::OnStart() {
    ResetTabs();
    UpdateUI();
}

void PopupShop::OnDestroy() {
    _generalEvents->RemoveListener(EventId::UpdateUI, *this, &PopupShop::UpdateUI);
}

void PopupShop::ShowShop(ShopTabType tabType) {
    // Stored before anything is shown, since `AutoShowTab` reads it when the buttons have risen; a
    // tab chosen meanwhile is therefore the one that opens then. Asking a shown shop for the tab
    // it was last asked for changes nothing.
    const ShopTabType before = std::exchange(_willShow, tabType);
    if (!IsShown()) {
        Show();
        buttonsEffectGroup->ShowUp().OnComplete([this] { AutoShowTab(); });
    } else if (tabType != before) {
        AutoShowTab();
    }
}

void PopupShop::AutoShowTab() {
    switch (_willShow) {
    case ShopTabType::Gold:
        return ShowShopGold();
    case ShopTabType::Ruby:
        return ShowShopRuby();
    case ShopTabType::Miner:
        return ShowShopMiner();
    case ShopTabType::App:
        return ShowShopFree();
    }
    throw std::out_of_range("_willShow");
}

void PopupShop::ShowShopGold() {
    OpenTab(*btnGold, MulTextCode::gold_bar_tab_tips,
            [this] { AddPacks(goldPackages, PurchasableCategory::Gold, PaymentMethod::Ruby); });
}

void PopupShop::ShowShopRuby() {
    OpenTab(*btnRuby, MulTextCode::shop_tips,
            [this] { AddPacks(rubyPackages, PurchasableCategory::Ruby, PaymentMethod::Gold); });
}

void PopupShop::ShowShopMiner() {
    if (AreMinersUnlocked())
        return OpenTab(*btnMiner, MulTextCode::miner_char_tips, [this] { AddMiners(); });
    PopupQuickNotify::ShowUnlockLevel(MulTextCode::warning_miners, Features::MinLvToUnlockMiner,
                                      *_managerLanguages);
}

void PopupShop::ShowShopFree() {
    OpenTab(*btnFree, MulTextCode::free_tab_tips, [this] {
        for (const AppIconData& app : appsData.appIcons)
            AddCard<ShopFreePackage>(appPackagePrefab).SetData(app);
    });
}

void PopupShop::UpdateUI() {
    txtCurrentGold->SetText(std::to_string(_database->Data().gold));
    txtCurrentRuby->SetText(std::to_string(_database->Data().ruby));
}

bool PopupShop::AreMinersUnlocked() const {
    return _database->Data().highestLevel >= Features::MinLvToUnlockMiner;
}

void PopupShop::ResetTabs() const {
    btnGold->sprite = btnRuby->sprite = btnFree->sprite = spriteNormal;
    // Worked out from the level on each call, so an unlock shows the next time a tab opens.
    btnMiner->sprite = AreMinersUnlocked() ? spriteNormal : spriteDisable;
    minerLock->SetActive(!AreMinersUnlocked());
}

void PopupShop::OpenTab(Image& tab, MulTextCode tips, const Action& fill) {
    ResetTabs();
    tab.sprite = spriteHighlight;
    txtTips->SetText(_managerLanguages->GetText(tips));

    ObjectHelper::ClearAllChildren(scrollRect->content->Object());
    // The group must forget the old cards before `fill` adds new ones, and can raise them only
    // once they are there.
    packagesEffectGroup->Clear();
    fill();
    scrollRect->SetProgress(0);
    packagesEffectGroup->ShowUp();
}

void PopupShop::AddPacks(const std::vector<Prefab>& templates, PurchasableCategory category,
                         PaymentMethod paidWith) {
    const auto packs = _purchaseManager->GetPackageDetails(category);
    // `index` counts the whole catalogue, skipped packs included, to stay in step with
    // `templates`. If packs 0 and 2 match `paidWith` and 1 does not, templates 0 and 2 are used.
    // Too few templates make `at` throw `std::out_of_range`.
    for (std::size_t index = 0; index < packs.size(); ++index)
        if (packs[index]->paymentMethod == paidWith)
            AddCard<ShopGoldPackage>(templates.at(index)).SetData(*packs[index]);
}

void PopupShop::AddMiners() {
    // Two passes put the miners that are owned or borrowed first and the others after them, each
    // in the order of `uis`. A skin without a package gets no card.
    for (const bool have : {true, false}) {
        for (const AssetMinerData& skin : minersData->uis) {
            const auto [package, price] = _purchaseManager->GetMinerPackageDetail(skin.minerTag);
            if (package && _inventory->IsMinerOwnedOrBorrowed(skin.minerTag) == have)
                AddCard<ShopMinerPackage>(minerPackagePrefab).SetData(*package, price, skin.prefab);
        }
    }
}

template <class Card>
Card& PopupShop::AddCard(const Prefab& prefab) {
    GameObject& list = scrollRect->content->Object();
    GameObject& object = Instantiate(prefab, list);
    // The grid has one cell size for all, so the card added last decides it; the cards of one tab
    // need equal sizes to fit.
    list.Get<GridLayout>()->cellSize = RectTransform::Of(object).Size();
    Card& card = *object.Get<Card>();
    packagesEffectGroup->Add(*card.uiEffect);
    return card;
}

void PopUpShopButtons::OnCreate() {
    ResolveInjection(*this);
    Bind(*tabGold, [this] { shop->ShowShop(ShopTabType::Gold); });
    Bind(*tabRuby, [this] { shop->ShowShop(ShopTabType::Ruby); });
    Bind(*tabMiner, [this] { shop->ShowShop(ShopTabType::Miner); });
    Bind(*tabApp, [this] { shop->ShowShop(ShopTabType::App); });
    Bind(*btnExit, [this] { shop->Hide(); });
}

void PopUpShopButtons::Bind(Button& button, Action action) {
    // The closure owns `action`, as the parameter is gone when the button is pressed.
    button.onClick.Connect(*this, [this, action = std::move(action)] {
        _sound->PlaySfx(AudioFileName::BtnPressed);
        action();
    });
}

} // namespace Game
