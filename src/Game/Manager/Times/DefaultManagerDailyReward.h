/*
 * Declares the service behind the timed gifts and the lucky wheel, working through references to
 * the clock, profile, wallet, event and notification services. Its own mutable state is a single
 * flag, which lets the hourly gift open unasked until it has been shown. The flag is not saved, so
 * a newly built object starts with it set.
 */
#pragma once

#include "Game/Manager/Times/IManagerDailyReward.h"

namespace Game {

class IDatabaseManager;
class IGeneralEvents;
class IManagerDateTime;
class INotificationManager;

class DefaultManagerDailyReward final : public IManagerDailyReward {
public:
    DefaultManagerDailyReward(IManagerDateTime& dateTime, IDatabaseManager& database, IInventory& inventory,
                              IGeneralEvents& generalEvents, INotificationManager& notifications);

    TimeSpan GetCountDown(std::string_view id) const override;
    bool Claimable(DailyReward reward) const override;
    void Claim(DailyReward dailyReward) override;

    bool CanAutoShowHourlyGift() const override { return _autoShowHourlyGift; }
    void HourlyGiftShowed() override { _autoShowHourlyGift = false; }
    HourlyGiftReward GetHourlyGift() override;
    std::span<const HourlyGiftReward> GetHourlyGiftsDetails() const override;
    int GetHourlyGiftIndex() override;

    std::optional<LuckySpinReward> Spin(PaymentMethod payment, int payAmount) override;
    bool GetFreeLuckyWheelTicket() override;

private:
    void ClaimGoldMember();
    void ClaimHourlyGift();
    void StartCountdown(DailyReward granted, TimeSpan length);

    bool PayForSpin(PaymentMethod payment, int payAmount);
    LuckySpinReward Draw() const;
    LuckySpinReward DrawMiner(float percent) const;
    void Grant(const LuckySpinReward& reward);

    // One cycle in the order of `GetHourlyGiftIndex`: index 0 is 15 gold, index 5 is 10 ruby, and
    // 6 means that the cycle is used up.
    static constexpr HourlyGiftReward _hourlyGifts[] = {
        {InventoryToken::Gold, 15}, {InventoryToken::Gold, 30}, {InventoryToken::Gold, 35},
        {InventoryToken::Gold, 40}, {InventoryToken::Gold, 45}, {InventoryToken::Ruby, 10}};
    // No entry of the table has a negative amount, so -1 cannot be mistaken for a real gift.
    static constexpr HourlyGiftReward _invalidHourlyGift{InventoryToken::Gold, -1};

    IManagerDateTime& _dateTime;
    IDatabaseManager& _database;
    IInventory& _inventory;
    IGeneralEvents& _generalEvents;
    INotificationManager& _notifications;
    bool _autoShowHourlyGift = true;
};

} // namespace Game
