/*
 * Fills in a miner's card and handles its buttons. `SetData` creates the miner's picture and must
 * come before any press, since the handlers use the package and the picture it stores.
 * `UpdateState` then derives the visible buttons from the inventory and the saved selection, and
 * runs again on either event in `StateEvents`. Borrowing for a video sets `_lockUI`, which holds
 * back the card's other actions until the video is over.
 */
#include "Game/UI/Shop/ShopMinerPackage.h"

#include "Game/Configs/MinerNames.h"
#include "Game/UI/Popups/PopupShop.h"

namespace Game {
namespace {

// One list serves both adding and removing, so the two can't drift apart.
constexpr std::array StateEvents{EventId::UpdateUI, EventId::SelectCharacter};
constexpr float PictureScale = 0.5f;
constexpr float PerformanceSeconds = 1.3f;

} // namespace

void ShopMinerPackage::OnCreate() {
    ResolveInjection(*this);
    for (const EventId event : StateEvents)
        _managerEvents->AddListener(event, *this, &ShopMinerPackage::UpdateState);
}

void ShopMinerPackage::OnDestroy() {
    for (const EventId event : StateEvents)
        _managerEvents->RemoveListener(event, *this, &ShopMinerPackage::UpdateState);
}

void ShopMinerPackage::SetData(const PurchasableMinerPackage& minerDetail, PriceDetail priceDetail,
                               const Prefab& minerAsset) {
    // Only the address is kept, while the price is copied.
    _minerPackageDetail = &minerDetail;
    _priceDetail = priceDetail;
    _minerAsset = Instantiate(minerAsset, *minerContainer).Get<AssetMinerPrefabUI>();
    _minerAsset->Object().SetLocalScale(PictureScale);
    minerTag = _minerAsset->minerTag;

    txtName->SetText(MinerName(minerTag));
    // The colours repeat: with four of them, tag 5 takes index 1. `stageColors` must not be empty,
    // as the remainder is taken by its size.
    stage->color = stageColors.at(static_cast<std::size_t>(minerTag) % stageColors.size());
    // Reads `minerTag`, so it has to follow the assignment above.
    UpdateState();
    UpdatePrices();
}

// A miner the player doesn't have shows the buy and try buttons, one he has shows select, and the
// selected one shows the check. A loan counts as having him, and adds its mark.
void ShopMinerPackage::UpdateState() {
    const bool have = _inventory->IsMinerOwnedOrBorrowed(minerTag);
    const bool selected = _database->Data().selectingMiner == minerTag;
    backLight->SetActive(!have);
    btnBuyNormal->Object().SetActive(false);
    btnSaleOff->Object().SetActive(!have);
    btnFreeTry->Object().SetActive(!have);
    btnSelect->Object().SetActive(have && !selected);
    check->SetActive(have && selected);
    loanMark->SetActive(have && !_inventory->IsMinerOwned(minerTag));
}

void ShopMinerPackage::UpdatePrices() const {
    txtCost->SetText(std::to_string(_priceDetail.FinalPrice));
    txtCost2->SetText(std::to_string(_priceDetail.FinalPrice));
    txtCost3->SetText(std::to_string(_priceDetail.OriginalPrice));
    // For other ways of paying, the icons keep the picture they were set up with.
    if (_minerPackageDetail->paymentMethod == PaymentMethod::Ruby)
        imgCurrency1->sprite = imgCurrency2->sprite = ruby;
}

void ShopMinerPackage::OnBtnBuyPressed() {
    if (_lockUI)
        return;
    if (_purchaseManager->BuyPackage(*_minerPackageDetail, _priceDetail))
        _managerSound->PlaySfx(AudioFileName::Score2);
    else
        PopupShop::OfferMore(_minerPackageDetail->paymentMethod, *_managerLanguages);
}

void ShopMinerPackage::OnBtnBuyByAdPressed() {
    if (!std::exchange(_lockUI, true))
        BorrowForVideo(*this, minerTag).Forget();
}

Task<> ShopMinerPackage::BorrowForVideo(Ref<ShopMinerPackage> card, MinerTag tag) {
    // Runs when the task ends, by which time the shop may have been closed and the card destroyed.
    const ScopeExit unlock([&card] {
        if (card)
            card->_lockUI = false;
    });
    // The services are resolved anew inside the callback instead of being reached through the
    // card, so the loan is granted even if the card has gone.
    co_await card->_managerAd->PayForVideo([card, tag] {
        Resolve<IPurchaseManager>().TrialMinerSkin(tag);
        Resolve<IManagerSound>().PlaySfx(AudioFileName::Score2);
        if (card)
            card->UpdateState();
    });
}

void ShopMinerPackage::OnBtnSelect() {
    if (_lockUI)
        return;
    Perform(CharSpineAnimName::Strong);
    // The selection changes before the event goes out, because listeners such as `UpdateState`
    // read it.
    _inventory->ActiveMinerSkin(minerTag);
    _managerEvents->Dispatch(EventId::SelectCharacter);
}

void ShopMinerPackage::OnBtnPreview() {
    if (!_lockUI)
        Perform(CharSpineAnimName::Happy);
}

void ShopMinerPackage::Perform(CharSpineAnimName animation) {
    _managerSound->PlaySfx(AudioFileName::BtnPressed);
    _minerAsset->SetAnimation(animation, false);
    // Drops the pending return to rest, so that an earlier performance can't cut short a later
    // one. Presses at 0 s and 1 s bring the rest at 2.3 s, not at 1.3 s.
    CancelInvoke("Rest");
    Invoke("Rest", [this] { _minerAsset->SetAnimation(CharSpineAnimName::Wait, true); }, PerformanceSeconds);
}

} // namespace Game
