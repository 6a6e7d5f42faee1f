/*
 * Offers the miner given to Init at the price that the purchase manager quotes. OnStart looks up
 * the package before the first UpdateUI and then refreshes on each event, so Init has to come
 * before the popup starts.
 */
#include "Game/UI/Popups/PopupBuyMiner.h"

#include "Game/Configs/MinerNames.h"
#include "Game/UI/MinerFigure.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupShop.h"
#include "engine/core/Log.h"

namespace Game {

PopupBuyMiner& PopupBuyMiner::Init(MinerTag miner, Action onNext) {
    _miner = miner;
    _onNext = std::move(onNext);
    // Reads _onNext when the popup hides, not now. If it has been cleared or handed on by then,
    // nothing runs.
    OnHide([this] { RunOnce(_onNext); });
    return *this;
}

void PopupBuyMiner::OnStart() {
    InitMiner();
    UpdateUI();
    _mgEvent->AddListener(EventId::UpdateUI, *this, &PopupBuyMiner::UpdateUI);
}

void PopupBuyMiner::OnDestroy() {
    _mgEvent->RemoveListener(EventId::UpdateUI, *this, &PopupBuyMiner::UpdateUI);
}

void PopupBuyMiner::InitMiner() {
    const auto [package, price] = _purchaseManager->GetMinerPackageDetail(_miner);
    _minerPackageDetail = package;
    _priceDetail = price;

    DressAs(minerSpine->skeleton, _miner, *_managerSpine);
    txtName->SetText(MinerName(_miner));
}

void PopupBuyMiner::UpdateUI() {
    // Without a package both flags are false: all currency icons are off and the balance shows 0.
    const bool gold = _minerPackageDetail && _minerPackageDetail->paymentMethod == PaymentMethod::Gold;
    const bool ruby = _minerPackageDetail && _minerPackageDetail->paymentMethod == PaymentMethod::Ruby;
    for (const Ref<Image>& icon : imgGold)
        icon->Object().SetActive(gold);
    for (const Ref<Image>& icon : imgRuby)
        icon->Object().SetActive(ruby);

    const PersistentGameData& profile = _database->Data();
    txtMoney->SetText(std::to_string(ruby ? profile.ruby : gold ? profile.gold : 0));
    txtCost->SetText(std::to_string(_priceDetail.FinalPrice));
    txtListPrice->SetText(std::to_string(_priceDetail.OriginalPrice));
}

void PopupBuyMiner::OnBtnBuyPressed() {
    if (_priceDetail.FinalPrice == 0)
        return Log::Error("Cost is 0");

    const PurchasableMinerPackage& package = *_minerPackageDetail;
    // He may have been paid for already, in a shop that was opened from here.
    if (!_inventory->IsMinerOwned(package.minerTag) && !_purchaseManager->BuyPackage(package, _priceDetail)) {
        // Nothing hides this popup here, so it stays open with _onNext still set, and the player
        // can try again after the shop.
        _managerSound->PlaySfx(AudioFileName::Score2);
        return PopupShop::OfferMore(package.paymentMethod, *_managerLanguages);
    }

    PopupConfirm& claim = Popup::Create<PopupConfirm>();
    // Takes _onNext out of this popup before Hide, whose hide action then finds it empty. If it
    // stayed set, the next step would run twice, once for each dialog.
    claim.OnHide(std::exchange(_onNext, nullptr));
    claim.ShowClaim(package.minerTag);
    Hide();
}

} // namespace Game
