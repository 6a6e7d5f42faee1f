/*
 * Shows the gift ladder and claims its next step, directly or after a video. The manager owns the
 * progress; _giftIndex is a copy that UpdateUI takes, and the clock relies on it. _lockUI keeps
 * further claims and the renewal out while a claim runs.
 */
#include "Game/UI/Popups/PopupHourlyGift.h"

#include "Game/Helper/Countdown.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"

namespace Game {

void PopupHourlyGift::OnStart() {
    SetupUI();
    UpdateUI();
    UpdateTime();
    InvokeRepeating("UpdateTime", [this] { UpdateTime(); }, 1, 1);
}

void PopupHourlyGift::SetupUI() {
    const auto gifts = _dailyReward->GetHourlyGiftsDetails();
    // The at call throws if there are more gifts than breadcrumbs.
    for (std::size_t step = 0; step < gifts.size(); ++step)
        breadcrumb.at(step)->SetValue(gifts[step].amount);
}

void PopupHourlyGift::UpdateUI() {
    _giftIndex = _dailyReward->GetHourlyGiftIndex();
    const HourlyGiftReward gift = _dailyReward->GetHourlyGift();
    // With _giftIndex 2, steps 0 and 1 are checked, step 2 has the active colour and later steps
    // have neither. An index equal to the number of crumbs checks them all.
    for (int step = 0; const Ref<HourlyGiftBreadcrumb>& crumb : breadcrumb) {
        step == _giftIndex ? crumb->Active() : crumb->Inactive();
        crumb->check->SetActive(step++ < _giftIndex);
    }
    for (const Ref<Label>& label : txtRewardAmount)
        label->SetText(std::to_string(gift.amount));

    const bool giftLeft = _giftIndex < std::ssize(breadcrumb);
    buttonsClaimGroup->SetActive(giftLeft);
    allClaimed->SetActive(!giftLeft);
    btnClaim->Object().SetActive(_giftIndex == 0);
    btnClaimMore->Object().SetActive(_giftIndex > 0);
    imgGold->Object().SetActive(gift.token == InventoryToken::Gold);
    imgRuby->Object().SetActive(gift.token == InventoryToken::Ruby);
    txtRenew->Object().SetActive(_giftIndex > 0);
    txtTime->Object().SetActive(_giftIndex > 0);
}

void PopupHourlyGift::UpdateTime() {
    // At index 0 the time labels are hidden, so there is no countdown to show.
    if (!Object().IsActiveInHierarchy() || _giftIndex == 0)
        return;
    const TimeSpan left = _dailyReward->GetCountDown(NameOf(DailyReward::HourlyGift));
    if (IsCountingDown(left))
        txtTime->SetText(FormatWithinDay(left));
    else if (!_lockUI) // Renewing during a video would swap the gift that it was started for.
        UpdateUI();
}

void PopupHourlyGift::OnBtnClaimReward() {
    if (!_lockUI)
        StartRoutine(Claim());
}

Routine PopupHourlyGift::Claim() {
    SetLockUI(true);
    const ScopeExit unlock([this] { SetLockUI(false); });
    // Asked of the manager again, since _giftIndex is only as fresh as the last UpdateUI.
    const bool isFree = _dailyReward->GetHourlyGiftIndex() == 0;
    // Read before the video and copied into its callback, so the dialog names the gift that was on
    // offer when the video began.
    const HourlyGiftReward gift = _dailyReward->GetHourlyGift();
    if (isFree)
        ReceiveReward(gift);
    else
        co_await _managerAd->PayForVideo([popup = Ref(*this), gift] { ReceiveReward(popup, gift); });
}

void PopupHourlyGift::ReceiveReward(HourlyGiftReward gift) {
    ReceiveReward(*this, gift);
}

void PopupHourlyGift::ReceiveReward(Ref<PopupHourlyGift> popup, HourlyGiftReward gift) {
    // Services are resolved here, not taken from the popup's members, because the popup may have
    // gone.
    Resolve<IManagerDailyReward>().Claim(DailyReward::HourlyGift);
    if (popup) {
        // UpdateUI goes first, as UpdateTime decides by the _giftIndex that it renews.
        popup->UpdateUI();
        popup->UpdateTime();
    }
    Resolve<IManagerSound>().PlaySfx(AudioFileName::Score2);
    Popup::Create<PopupConfirm>().ShowClaim(gift.token, gift.amount);
}

void PopupHourlyGift::SetLockUI(bool locked) {
    _lockUI = locked;
    SetPreventHiding(locked);
}

} // namespace Game
