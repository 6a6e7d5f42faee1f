/*
 * Declares the market that sells boosters for money or for watching an advert. What was bought
 * lives in the database's run, while prices are held here in memory only.
 */
#pragma once

#include "Game/Manager/IGamePlayMarket.h"

#include <map>

namespace Game {

class IDatabaseManager;
class IGameAnalytics;
class IInventory;
class IManagerAd;
class IPurchaseManager;

class DefaultGamePlayMarket final : public IGamePlayMarket {
public:
    DefaultGamePlayMarket(IDatabaseManager& database, IManagerAd& managerAd, IInventory& inventory,
                          IPurchaseManager& purchaseManager, IGameAnalytics& analytics)
        : _database(database), _managerAd(managerAd), _inventory(inventory),
          _purchaseManager(purchaseManager), _analytics(analytics) {}

    int GetPriceForBooster(MarketBoosterTag boosterTag) override;
    bool GetVisible(MarketBoosterTag boosterTag) override;
    bool CanBuyBoosterByMoney(MarketBoosterTag boosterTag) override;
    Task<bool> BuyBooster(MarketBoosterTag boosterTag, MarketBuyType buyType) override;
    bool IsBuyAllBoostersInMarket() const override;
    void ClearInventory() override;

private:
    bool PayWithMoney(MarketBoosterTag boosterTag);
    /// Most boosters wait for the next level; dynamite and the trial skin are handed over now.
    void HandOver(MarketBoosterTag boosterTag);

    // The services are held by reference and not owned, so they must outlive the market.
    IDatabaseManager& _database;
    IManagerAd& _managerAd;
    [[maybe_unused]] IInventory& _inventory;
    IPurchaseManager& _purchaseManager;
    IGameAnalytics& _analytics;
    // Filled for all boosters at once by GetPriceForBooster; a new market object draws its prices
    // afresh.
    std::map<MarketBoosterTag, int> _cachedPrices;
    // The level the prices were drawn for. Starting at 0, it makes the first request at any other
    // level draw them.
    int _cachedLevelIndex = 0;
};

} // namespace Game
