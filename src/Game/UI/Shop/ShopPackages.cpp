#include "Game/UI/Shop/ShopPackages.h"

#include "Game/Configs/Settings.h"
#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupShop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

/// A browser takes a moment to come up, and a double tap must not open the page twice.
constexpr double SecondsBetweenOpenings = 1;

bool Exchange(const PurchasableItemPackage& package) {
    if (!Resolve<IPurchaseManager>().BuyPackage(package))
        return false;
    Resolve<IManagerSound>().PlaySfx(AudioFileName::Score2);
    const auto [category, amount] = package.packageData.front();
    Popup::Create<PopupConfirm>().ShowPurchaseResult(category, amount);
    return true;
}

/// Not the card's routine: a video that was watched pays even if the card is gone by then.
Task<> ExchangeForVideo(const PurchasableItemPackage* package) {
    if (co_await Resolve<IManagerAd>().ShowVideoReward())
        Exchange(*package);
}

} // namespace

void ShopGoldPackage::SetData(const PurchasableItemPackage& package) {
    _package = &package;
    txtGoldReward->SetText(std::to_string(package.packageData.at(0).sellingAmount));
    if (txtCostRuby)
        txtCostRuby->SetText(std::to_string(package.price));
}

void ShopGoldPackage::OnBtnBuyPressed() {
    if (_package->paymentMethod == PaymentMethod::RewardedAd || _package->price == 0)
        ExchangeForVideo(_package).Forget();
    else if (!Exchange(*_package))
        PopupShop::OfferMore(_package->paymentMethod);
}

void ShopFreePackage::OnCreate() {
    Object().Get<Button>()->onClick.Connect(*this, &ShopFreePackage::OnBtnBuyPressed);
}

void ShopFreePackage::SetData(const AppIconData& data) {
    icon->sprite = data.icon;
    txtTitle->SetText(data.title);
    _url = Settings::Current().storeDetailsUrl + data.androidPackageName;
}

void ShopFreePackage::OnBtnBuyPressed() {
    if (Time::Now() < _nextOpening)
        return;
    _nextOpening = Time::Now() + SecondsBetweenOpenings;
    Log::Info("Bought package: ");
    OpenUrl(_url);
}

} // namespace Game
