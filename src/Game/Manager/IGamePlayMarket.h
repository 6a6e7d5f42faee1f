#pragma once

#include "Game/Configs/Enums.h"
#include "framework/IService.h"

namespace Game {

/// The market between levels, which sells boosters for the next one.
class IGamePlayMarket {
public:
    static constexpr ServiceAttribute Service{"IGamePlayMarket"};
    virtual ~IGamePlayMarket() = default;

    /// In run money, fixed for the level; 0 for what money cannot buy.
    virtual int GetPriceForBooster(MarketBoosterTag boosterTag) = 0;
    /// Whether it is on offer. For most boosters each call tosses a coin, so ask once per visit.
    virtual bool GetVisible(MarketBoosterTag boosterTag) = 0;
    virtual bool CanBuyBoosterByMoney(MarketBoosterTag boosterTag) = 0;
    /// False, and nothing has changed, if the money is short or the video was not watched.
    virtual Task<bool> BuyBooster(MarketBoosterTag boosterTag, MarketBuyType buyType) = 0;
    virtual bool IsBuyAllBoostersInMarket() const = 0;
    /// Forgets the boosters that were bought.
    virtual void ClearInventory() = 0;
};

} // namespace Game
