/*
 * Hands out the timed gifts and runs the lucky wheel. Each timed reward has a countdown under its
 * own name, and it can be claimed once that has run out. Rewards go into the inventory first;
 * StartCountdown then saves the records before it starts the clock. Hourly gifts form a series,
 * with the position kept in the profile as hourlyGiftIndex. A spin takes its payment, draws from
 * the wheel by weight and grants the prize.
 */
#include "Game/Manager/Times/DefaultManagerDailyReward.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Notification.h"
#include "Game/Helper/GameLib.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/MobileNotifications/INotificationManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Times/IManagerDateTime.h"
#include "Game/Manager/Wallet/PurchasableDatabase.h"
#include "engine/core/Random.h"

namespace Game {
namespace {

using enum InventoryToken;
using Tokens = LuckySpinRewardToken;

// Counted in whole seconds, so count() yields 86,400 here and 14,400 for the gift window, as the
// notification calls use them.
constexpr std::chrono::duration<int> Day = std::chrono::hours(24);
constexpr std::chrono::duration<int> HourlyGiftWindow = std::chrono::hours(4);

constexpr LuckySpinReward Wheel[] = {
    {Tokens{LuckyTicket, 1}, 8.46f}, {Tokens{Ruby, 1}, 23.74f}, {Tokens{Gold, 5}, 47.47f},
    {Tokens{Ruby, 5}, 4.75f},        {Tokens{Gold, 10}, 5.93f}, {Tokens{Ruby, 10}, 2.37f},
    {Tokens{Gold, 50}, 4.75f},       {Tokens{Ruby, 2}, 2.37f},  {LuckySpinRewardMiner{}, 0.15f},
};
// The sum of the wheel's percentages, to be kept in step with them. A larger total would send some
// draws past the last prize to BeyondTheWheel.
constexpr float WheelTotal = 99.99f;
constexpr LuckySpinReward InPlaceOfMiner{Tokens{Ruby, 5}};
/// For a draw that rounding leaves beyond the last prize.
constexpr LuckySpinReward BeyondTheWheel{Tokens{Gold, 10}};

} // namespace

std::span<const LuckySpinReward> LuckySpinTable() {
    return Wheel;
}

DefaultManagerDailyReward::DefaultManagerDailyReward(IManagerDateTime& dateTime, IDatabaseManager& database,
                                                     IInventory& inventory, IGeneralEvents& generalEvents,
                                                     INotificationManager& notifications)
    : _dateTime(dateTime), _database(database), _inventory(inventory), _generalEvents(generalEvents),
      _notifications(notifications) {}

TimeSpan DefaultManagerDailyReward::GetCountDown(std::string_view id) const {
    return _dateTime.GetCountDownTimeLeft(id);
}

bool DefaultManagerDailyReward::Claimable(DailyReward reward) const {
    return _dateTime.IsTimeOut(NameOf(reward));
}

// FreeTicket ends in the throw, because GetFreeLuckyWheelTicket grants it instead. The UI event
// goes out only if nothing was thrown.
void DefaultManagerDailyReward::Claim(DailyReward dailyReward) {
    if (dailyReward == DailyReward::HourlyGift)
        ClaimHourlyGift();
    else if (dailyReward == DailyReward::GoldMember)
        ClaimGoldMember();
    else
        throw std::out_of_range("dailyReward");
    _generalEvents.Dispatch(EventId::UpdateUI);
}

HourlyGiftReward DefaultManagerDailyReward::GetHourlyGift() {
    int& index = _database.Data().hourlyGiftIndex;
    index = std::max(index, 0);
    // An index equal to the number of gifts means the series is used up, and yields the invalid
    // gift.
    return index < std::ssize(_hourlyGifts) ? _hourlyGifts[index] : _invalidHourlyGift;
}

std::span<const HourlyGiftReward> DefaultManagerDailyReward::GetHourlyGiftsDetails() const {
    return _hourlyGifts;
}

int DefaultManagerDailyReward::GetHourlyGiftIndex() {
    int& index = _database.Data().hourlyGiftIndex;
    // An expired window starts the series again from the first gift.
    if (Claimable(DailyReward::HourlyGift)) {
        index = 0;
        _database.Save();
    }
    // The upper bound is the number of gifts, not the last index, so that a finished series can be
    // told from one with a gift left.
    index = std::clamp(index, 0, static_cast<int>(std::size(_hourlyGifts)));
    return index;
}

std::optional<LuckySpinReward> DefaultManagerDailyReward::Spin(PaymentMethod payment, int payAmount) {
    if (!PayForSpin(payment, payAmount))
        return std::nullopt;
    const LuckySpinReward reward = Draw();
    Grant(reward);
    return reward;
}

bool DefaultManagerDailyReward::GetFreeLuckyWheelTicket() {
    using namespace Notification;
    if (!Claimable(DailyReward::FreeTicket))
        return false;
    _inventory.AddToken(LuckyTicket, Rewards::FreeRewardLuckyTicket);
    StartCountdown(DailyReward::FreeTicket, Day);
    _notifications.AddNotifyFromNow(NotifyWheelTicketModuleId, NotifyWheelTicketId, NotifyWheelTicketTitle,
                                    NotifyWheelTicketMessage, Day.count(), 0);
    return true;
}

void DefaultManagerDailyReward::ClaimGoldMember() {
    _inventory.AddToken(Gold, Rewards::GoldMemberRewardGold);
    _inventory.AddToken(LuckyTicket, Rewards::GoldMemberRewardLuckyTicket);
    StartCountdown(DailyReward::GoldMember, Day);
}

void DefaultManagerDailyReward::ClaimHourlyGift() {
    using namespace Notification;
    const int index = _database.Data().hourlyGiftIndex;
    // Past this check GetHourlyGift cannot return the invalid gift.
    if (index < 0 || index >= std::ssize(_hourlyGifts))
        return;
    const HourlyGiftReward gift = GetHourlyGift();
    _inventory.AddToken(gift.token, gift.amount);
    // Must come before StartCountdown, which writes the records at once: the file then holds the
    // gift and the advanced index together.
    _database.Data().hourlyGiftIndex = index + 1;
    if (index == Rewards::HourlyGiftMinGiftIndex)
        StartCountdown(DailyReward::HourlyGift, HourlyGiftWindow);
    _notifications.AddNotifyFromNow(NotifyGiftHourModuleId, NotifyGiftHourId, NotifyGiftHourTitle,
                                    NotifyGiftHourMessage, HourlyGiftWindow.count(), 0);
    // Covers the gifts that start no countdown and so have not been written yet.
    _database.Save();
}

/// The countdown is written at once, so the gift goes to the disk first: a kill between the two then
/// offers the gift again rather than losing it.
void DefaultManagerDailyReward::StartCountdown(DailyReward granted, TimeSpan length) {
    _database.SaveNow();
    _dateTime.SetCountdownFromNow(NameOf(granted), length);
}

// Tickets and rubies are taken from the inventory, and the spin goes ahead only if that succeeds.
// A rewarded ad costs nothing here, so payAmount is ignored, and any other method is refused.
bool DefaultManagerDailyReward::PayForSpin(PaymentMethod payment, int payAmount) {
    if (payment == PaymentMethod::LuckyTicket || payment == PaymentMethod::Ruby)
        return _inventory.SubtractToken(TokenOf(payment), payAmount);
    return payment == PaymentMethod::RewardedAd;
}

LuckySpinReward DefaultManagerDailyReward::Draw() const {
    const float drawn = Random::Range(0.0f, WheelTotal);
    float sum = 0;
    // Walks the running sum up to the drawn number. The sums begin 8.46, 32.20, 79.67, so a draw
    // of 50 gives 5 gold; only draws above 99.84 reach the miner.
    for (const LuckySpinReward& reward : Wheel) {
        sum += reward.Percent;
        if (sum >= drawn)
            return reward.AsMiner() ? DrawMiner(reward.Percent) : reward;
    }
    return BeyondTheWheel;
}

// Picks among the miners the player neither owns nor borrows, and falls back to rubies when none
// is left. The slot's percentage travels along with the chosen miner.
LuckySpinReward DefaultManagerDailyReward::DrawMiner(float percent) const {
    std::vector<MinerTag> missing;
    for (const MinerTag tag : EnumValues<MinerTag>())
        if (!_inventory.IsMinerOwnedOrBorrowed(tag))
            missing.push_back(tag);
    if (missing.empty())
        return InPlaceOfMiner;
    return {LuckySpinRewardMiner{GameLib::RandomElement(missing)}, percent};
}

void DefaultManagerDailyReward::Grant(const LuckySpinReward& reward) {
    if (const auto* tokens = reward.AsToken()) {
        // A reward is either tokens or a miner, so the other branch can use AsMiner without a null
        // check.
        _inventory.AddToken(tokens->RewardToken, tokens->RewardAmount);
    } else if (const MinerTag miner = reward.AsMiner()->RewardMiner; miner != MinerTag::Classic) {
        // The skin is added before it is made active, so a miner won on the wheel is put to use at
        // once.
        _inventory.AddMinerSkin(miner);
        _inventory.ActiveMinerSkin(miner);
    }
}

} // namespace Game
