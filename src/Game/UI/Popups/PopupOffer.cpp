/*
 * Fills the popup from its lists, then keeps the remaining time current once a second until the
 * offer runs out.
 */
#include "Game/UI/Popups/PopupOffer.h"

#include "Game/Helper/Countdown.h"

namespace Game {

void PopupOffer::OnStart() {
    InvokeRepeating("UpdateTimeLeft", [this] { UpdateTimeLeft(); }, 1, 1);
}

void PopupOffer::UpdateUI() {
    // All containers are hidden first, so those without a reward stay hidden.
    for (const ItemContainer& item : itemContainers)
        item.container->SetActive(false);
    for (const RewardDetail& reward : rewardsDetails)
        ShowReward(reward);
    for (const TextConfig& config : textConfigs)
        config.text->SetText(_mgLanguage->GetText(config.mulTextCode));
    // Must be read before the call below, which puts this caption in front of the time.
    _defaultTimeLeftTxt = _mgLanguage->GetText(MulTextCode::time_left);
    UpdateTimeLeft();
}

void PopupOffer::ShowReward(const RewardDetail& reward) const {
    // The first container of the currency wins; two rewards of one currency share it, and the
    // later amount stays.
    const auto item = std::ranges::find(itemContainers, reward.currency, &ItemContainer::currency);
    if (item == itemContainers.end())
        return;
    if (item->txtAmount)
        item->txtAmount->SetText(std::to_string(reward.amount));
    item->container->SetActive(true);
}

void PopupOffer::UpdateTimeLeft() {
    const TimeSpan left = _purchaseManager->GetOfferTimeRemaining(IapIds::OfferPack1);
    if (IsCountingDown(left)) {
        txtTimeLeft->SetText(fmt::format("{} {}", _defaultTimeLeftTxt, FormatCountdown(left)));
        return;
    }
    txtTimeLeft->SetText("");
    CancelInvoke("UpdateTimeLeft");
}

} // namespace Game
