/*
 * Shows whether the daily gift is due, counts down to it and claims it. The timer, the `UpdateUI`
 * event and the start of the popup all lead to `UpdateUI`, which asks the reward service afresh,
 * so no state of the gift is kept here.
 */
#include "Game/UI/Popups/PopupVipCard.h"

#include "Game/Helper/Countdown.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"

namespace Game {

void PopupVipCard::OnCreate() {
    ResolveInjection(*this);
    _managerEvents->AddListener(EventId::UpdateUI, *this, &PopupVipCard::UpdateUI);
    btnClaim->onClick.Connect(*this, &PopupVipCard::OnBtnClaimPressed);
}

void PopupVipCard::OnStart() {
    UpdateUI();
    InvokeRepeating("UpdateUI", [this] { UpdateUI(); }, 1, 1);
}

void PopupVipCard::OnDestroy() {
    _managerEvents->RemoveListener(EventId::UpdateUI, *this, &PopupVipCard::UpdateUI);
}

void PopupVipCard::UpdateUI() {
    // The event may arrive while the popup is hidden.
    if (!Object().IsActiveInHierarchy())
        return;
    const bool claimable = _dailyReward->Claimable(DailyReward::GoldMember);
    std::string text = _managerLanguages->GetText(MulTextCode::vip_claim);
    if (!claimable)
        text += " " + FormatWithinDay(_dailyReward->GetCountDown(NameOf(DailyReward::GoldMember)));
    txtClaim->SetText(text);
    btnClaim->Object().SetActive(true);
    btnClaim->SetInteractable(claimable);
}

void PopupVipCard::OnBtnClaimPressed() {
    // The service would grant the gift whether or not it is due.
    if (_lockUI || !_dailyReward->Claimable(DailyReward::GoldMember))
        return;
    _dailyReward->Claim(DailyReward::GoldMember);
    _managerSound->PlaySfx(AudioFileName::Score2);
    PopupConfirm& claim = Popup::Create<PopupConfirm>();
    // The `Ref` is tested because the card may be gone before the dialog closes.
    claim.OnHide([card = Ref(*this)] {
        if (card)
            card->_lockUI = false;
    });
    claim.ShowClaimGoldMember();
    // Blocks further claims until the dialog's `OnHide` function runs.
    _lockUI = true;
}

} // namespace Game
