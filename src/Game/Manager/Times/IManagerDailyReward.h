#pragma once

#include "Game/Helper/TimeHelper.h"
#include "Game/Manager/Wallet/IInventory.h"
#include "Game/Manager/Wallet/PaymentMethod.h"

#include <optional>
#include <span>
#include <variant>

namespace Game {

struct HourlyGiftReward {
    InventoryToken token = InventoryToken::Unknown;
    int amount = 0;

    bool operator==(const HourlyGiftReward&) const = default;
};

struct LuckySpinRewardToken {
    InventoryToken RewardToken = InventoryToken::Unknown;
    int RewardAmount = 0;

    bool operator==(const LuckySpinRewardToken&) const = default;
};

struct LuckySpinRewardMiner {
    /// `Classic` means no skin.
    MinerTag RewardMiner = MinerTag::Classic;
};

struct LuckySpinReward {
    std::variant<LuckySpinRewardToken, LuckySpinRewardMiner> Prize;
    /// The chance of drawing it.
    float Percent = 0;

    /// Null if the prize is of the other kind.
    const LuckySpinRewardToken* AsToken() const { return std::get_if<LuckySpinRewardToken>(&Prize); }
    const LuckySpinRewardMiner* AsMiner() const { return std::get_if<LuckySpinRewardMiner>(&Prize); }
};

/// The nine prizes of the wheel. Which skin the miner prize is, is decided when it is drawn.
std::span<const LuckySpinReward> LuckySpinTable();

/// The timed gifts and the lucky wheel's draw.
class IManagerDailyReward {
public:
    static constexpr ServiceAttribute Service{"IManagerDailyReward"};

    virtual ~IManagerDailyReward() = default;

    /// A reward's countdown has the reward's name: `GetCountDown(NameOf(DailyReward::FreeTicket))`.
    virtual TimeSpan GetCountDown(std::string_view id) const = 0;
    virtual bool Claimable(DailyReward reward) const = 0;
    /// Does not test `Claimable`. Throws `std::out_of_range` for `FreeTicket`.
    virtual void Claim(DailyReward dailyReward) = 0;

    /// True until `HourlyGiftShowed`, once in each launch.
    virtual bool CanAutoShowHourlyGift() const = 0;
    virtual void HourlyGiftShowed() = 0;
    /// The next gift; its amount is -1 once the cycle is used up.
    virtual HourlyGiftReward GetHourlyGift() = 0;
    virtual std::span<const HourlyGiftReward> GetHourlyGiftsDetails() const = 0;
    /// From 0 to the number of gifts. Starts a new cycle if the last one has expired.
    virtual int GetHourlyGiftIndex() = 0;

    /// Takes the payment, draws a prize and grants it. Nothing if the payment is refused.
    virtual std::optional<LuckySpinReward> Spin(PaymentMethod payment, int payAmount) = 0;
    /// Whether the day's ticket was granted now.
    virtual bool GetFreeLuckyWheelTicket() = 0;
};

} // namespace Game
