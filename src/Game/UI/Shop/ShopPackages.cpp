/*
 * Sells currency packs and links to other games' store pages. A pack's press leads to `Exchange`,
 * either directly or once a video has been paid for, and `Exchange` buys, plays the sound and
 * shows the result. A game's card builds its address in `SetData` and opens it when pressed.
 */
#include "Game/UI/Shop/ShopPackages.h"

#include "Game/Configs/Settings.h"
#include "Game/UI/Debounced.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupShop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

// Returns false, with no sound or popup, if the purchase fails, which leaves the answer to the
// caller. The pack must hold at least one item, and only the first is shown.
bool Exchange(const PurchasableItemPackage& package, IPurchaseManager& purchases, IManagerSound& sound) {
    if (!purchases.BuyPackage(package))
        return false;
    sound.PlaySfx(AudioFileName::Score2);
    const auto [category, amount] = package.packageData.front();
    Popup::Create<PopupConfirm>().ShowPurchaseResult(category, amount);
    return true;
}

} // namespace

void ShopGoldPackage::OnCreate() {
    ResolveInjection(*this);
    btnBuy->onClick.Connect(*this, &ShopGoldPackage::OnBtnBuyPressed);
}

void ShopGoldPackage::SetData(const PurchasableItemPackage& package) {
    // Must be set before the first press, which dereferences it untested.
    _package = &package;
    txtGoldReward->SetText(std::to_string(package.packageData.at(0).sellingAmount));
    if (txtCostRuby)
        txtCostRuby->SetText(std::to_string(package.price));
}

void ShopGoldPackage::OnBtnBuyPressed() {
    // The package and the services belong to the engine, which outlives every task on its loop.
    if (_package->paymentMethod == PaymentMethod::RewardedAd || _package->price == 0)
        _managerAd
            ->PayForVideo([&package = *_package, &purchases = *_purchaseManager, &sound = *_managerSound] {
                Exchange(package, purchases, sound);
            })
            .Forget();
    else if (!Exchange(*_package, *_purchaseManager, *_managerSound))
        PopupShop::OfferMore(_package->paymentMethod, *_managerLanguages);
}

void ShopFreePackage::OnCreate() {
    _btn = Object().Get<Button>();
    // Debounced, so that a burst of clicks doesn't open the store page several times.
    _btn->onClick.Connect(*this, Debounced([this] { OnBtnBuyPressed(); }));
}

void ShopFreePackage::SetData(const AppIconData& data) {
    _data = data;
    icon->sprite = _data.icon;
    txtTitle->SetText(_data.title);
    _bundleId = _data.androidPackageName;
    // The package name is appended with no separator, so the configured address must end exactly
    // where the name belongs.
    _url = Settings::Current().storeDetailsUrl + _bundleId;
}

void ShopFreePackage::OnBtnBuyPressed() {
    Log::Info("Bought package: ");
    OpenUrl(_url);
}

} // namespace Game
