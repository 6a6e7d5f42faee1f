/*
 * Runs the shop between levels: the player selects a booster, pays with money or a video, and
 * moves on to the next level. `_boosterSelected` ties the parts together, as the highlight, the
 * payment buttons, the price and the seller's words all follow from it. `_lockButtons` keeps
 * presses out during a purchase and after the farewell has begun. The seller acts once for each
 * occasion and then goes back to blinking.
 */
#include "Game/UI/Scenes/SceneMarket.h"

#include "Game/Helper/Countdown.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupOffer.h"
#include "Game/UI/Popups/PopupQuickNotify.h"
#include "Game/UI/Popups/PopupShop.h"

namespace Game {
namespace {

// How long the talk and the cheer below run before the blinking takes over.
constexpr float TalkSeconds = 0.867f;
constexpr float CheerSeconds = 1.167f;
// Leaves time for the seller's goodbye before the level is started.
constexpr float FarewellSeconds = 2;

// `Unknown` falls to the default, so the seller makes general talk while nothing is selected.
MulTextCode DescriptionOf(MarketBoosterTag booster) {
    switch (booster) {
    case MarketBoosterTag::Diamond:
        return MulTextCode::diamond_polish_desc;
    case MarketBoosterTag::Miner:
        return MulTextCode::miner_bag_desc;
    case MarketBoosterTag::Watch:
        return MulTextCode::pocket_watch_info;
    case MarketBoosterTag::Dynamite:
        return MulTextCode::dynamite_desc;
    case MarketBoosterTag::Strength:
        return MulTextCode::strength_desc;
    case MarketBoosterTag::Lucky:
        return MulTextCode::lucky_clover_desc;
    case MarketBoosterTag::Rock:
        return MulTextCode::rock_desc;
    default:
        return MulTextCode::seller_talk;
    }
}

} // namespace

void SceneMarket::OnStart() {
    for (const Ref<MarketItem>& tile : marketItems) {
        const MarketBoosterTag tag = tile->boosterTag;
        // The tag is copied into the lambda, so each tile reports its own booster.
        tile->AddListener([self = Ref(*this), tag] { self->OnBtnBoosterPressed(tag); });
        tile->SetVisible(_market->GetVisible(tag));
        tile->SetPrice(_market->GetPriceForBooster(tag));
    }
    _mgEvent->AddListener(EventId::UpdateUI, *this, &SceneMarket::UpdateText);
    btnOffer->Object().SetActive(false);
    // Comes before `SellerTalk`, which picks its text by the selection.
    Select(MarketBoosterTag::Unknown);
    UpdateText();
    SellerTalk();
    // Runs at once and then every second, until it cancels itself.
    InvokeRepeating("UpdateOfferDuration", [this] { UpdateOfferDuration(); }, 0, 1);
}

void SceneMarket::OnDestroy() {
    _mgEvent->RemoveListener(EventId::UpdateUI, *this, &SceneMarket::UpdateText);
}

void SceneMarket::UpdateText() {
    txtLevel->SetText(fmt::format("Level {}", _database->LevelData().levelIndex));
    txtDynamite->SetText(fmt::format("x{}", _database->Data().dynamite));
    // The run's money, whereas `txtGold` below shows the gold in the saved data.
    txtLvGold->SetText(fmt::format("${}", _database->LevelData().baseMoney));
    txtGold->SetText(std::to_string(_database->Data().gold));
}

void SceneMarket::UpdatePrices() {
    txtItemPrice->SetText(fmt::format("${}", _market->GetPriceForBooster(_boosterSelected)));
}

void SceneMarket::UpdateOfferDuration() {
    const TimeSpan left = _purchaseManager->GetOfferTimeRemaining(IapIds::OfferPack1);
    if (IsCountingDown(left))
        return txtOffer->SetText(FormatCountdown(left));
    btnOffer->Object().SetActive(false);
    CancelInvoke("UpdateOfferDuration");
}

void SceneMarket::OnBtnBoosterPressed(MarketBoosterTag tag) {
    if (tag == MarketBoosterTag::Unknown || _lockButtons)
        return;
    // A second press on the selected tile buys it: with money if that is enough, otherwise for a
    // video.
    if (tag == _boosterSelected)
        return BuyBooster(_market->CanBuyBoosterByMoney(tag) ? MarketBuyType::Gold : MarketBuyType::Ads);
    Select(tag);
    SellerTalk();
}

void SceneMarket::Select(MarketBoosterTag tag) {
    _boosterSelected = tag;
    for (const Ref<MarketItem>& tile : marketItems)
        tile->SetSelected(tile->boosterTag == tag);
    // Clearing the selection has already removed the highlights; without a booster there is no
    // price to show either.
    if (tag == MarketBoosterTag::Unknown)
        return buyBoosterButtonsGroup->SetVisible(false);
    // A video is accepted for every booster, and allowing it also shows the group again. A booster
    // with a price of 0 can't be paid for with money.
    buyBoosterButtonsGroup->SetCanBuyUseAds(true);
    buyBoosterButtonsGroup->SetCanBuyUseGold(_market->GetPriceForBooster(tag) > 0);
    UpdatePrices();
}

void SceneMarket::BuyBooster(MarketBuyType buyType) {
    if (!_lockButtons && _boosterSelected != MarketBoosterTag::Unknown)
        StartRoutine(Purchase(buyType));
}

Routine SceneMarket::Purchase(MarketBuyType buyType) {
    bool bought = false;
    {
        // The lock also keeps `_boosterSelected` unchanged during the wait, as `OnPurchased`
        // relies on it. It must end with this block: when the last booster is sold, `OnPurchased`
        // calls `OnBtnNextLevelPressed`, which returns at once if the lock is still set.
        _lockButtons = true;
        // Unlocks on an exception too, which would otherwise leave the market without working
        // buttons.
        const ScopeExit unlock([this] { _lockButtons = false; });
        bought = co_await _market->BuyBooster(_boosterSelected, buyType);
    }
    // The message follows from the way of paying: any failed video purchase reports the
    // connection, any failed money purchase the gold.
    if (bought)
        OnPurchased();
    else
        Popup::Create<PopupQuickNotify>().ShowWithText(_managerLanguages->GetText(
            buyType == MarketBuyType::Ads ? MulTextCode::no_connection : MulTextCode::not_enough_gold));
}

void SceneMarket::OnPurchased() {
    _managerSound->PlaySfx(AudioFileName::Score2);
    // Done before `Select` clears the selection that identifies the sold tile.
    for (const Ref<MarketItem>& tile : marketItems)
        if (tile->boosterTag == _boosterSelected)
            tile->SetVisible(false);
    Select(MarketBoosterTag::Unknown);
    // Never reset, so a single purchase is enough for a cheerful goodbye.
    _happySeller = true;
    UpdateText();
    // With the shelves empty there is nothing left to choose, so the market closes by itself.
    if (std::ranges::any_of(marketItems, &MarketItem::IsVisible))
        SellerHappy();
    else
        OnBtnNextLevelPressed();
}

void SceneMarket::OnBtnNextLevelPressed() {
    // Takes the lock for good: nothing here releases it, so a second press can't start the level
    // twice.
    if (std::exchange(_lockButtons, true))
        return;
    // A blink still due from the last act would cut the farewell short.
    CancelInvoke("SellerBlink");
    ChangeCharacterAnim(_happySeller ? SellerAnimName::happy : SellerAnimName::sad, false);
    txtSeller->SetText(_happySeller ? "Good Luck" : "...");
    Select(MarketBoosterTag::Unknown);
    Invoke("NextLevel", [this] { NextLevel(); }, FarewellSeconds);
}

// Tries again every quarter of a second until the popup stack is empty.
void SceneMarket::NextLevel() {
    // Popups outlive the scene: the dialog of a miner bought last would cover a level that is running.
    if (Popup::GetStackCount() > 0)
        return Invoke("NextLevel", [this] { NextLevel(); }, 0.25f);
    _managerSound->PlaySfx(AudioFileName::Score2);
    _gamePlayManager->ContinueGame().Forget();
}

void SceneMarket::OnBtnShopPressed() {
    if (!_lockButtons)
        PopupShop::Open(ShopTabType::Gold);
}

void SceneMarket::OnBtnOfferPressed() {
    if (!_lockButtons)
        Popup::Create<PopupOffer>().Show();
}

void SceneMarket::SellerTalk() {
    SetTextForSeller();
    SellerAct(SellerAnimName::talk, TalkSeconds);
}

void SceneMarket::SellerHappy() {
    SellerAct(SellerAnimName::happy, CheerSeconds);
}

void SceneMarket::SellerBlink() {
    ChangeCharacterAnim(SellerAnimName::blink, true);
}

// Plays an animation once and returns to the looping blink after `seconds`.
void SceneMarket::SellerAct(SellerAnimName name, float seconds) {
    ChangeCharacterAnim(name, false);
    // Without this, a talk begun at 0 would bring its blink at 0.867 and break off a cheer begun
    // at 0.5, which should last until 1.667.
    CancelInvoke("SellerBlink");
    Invoke("SellerBlink", [this] { SellerBlink(); }, seconds);
}

void SceneMarket::SetTextForSeller() {
    txtSeller->SetText(_managerLanguages->GetText(DescriptionOf(_boosterSelected)));
}

void SceneMarket::ChangeCharacterAnim(SellerAnimName name, bool loop) {
    seller->skeleton.SetAnimation(_managerSpine->GetSellerAnimation(name), loop);
}

} // namespace Game
