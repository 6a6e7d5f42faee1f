#pragma once

#include "Game/Manager/Analytics/IGameAnalytics.h"

#include <vector>

namespace Game {

class IDatabaseManager;

/// Reports to the analytics, attribution and cost-center services.
class DefaultAnalytics final : public IGameAnalytics {
public:
    explicit DefaultAnalytics(IDatabaseManager& database);

    Task<bool> Initialize() override;

    std::shared_ptr<IAnalyticsManager> Bridge() const override { return _bridge; }
    void OnViewShow(const std::string& screenName) override;
    void OnViewHide(const std::string& screenName) override;
    void OnUserLogin() override;
    void OnUserEnterGamePlay(int difficulty) override;
    void OnUserFinishGamePlay(FinishLevelDetail detail) override;
    void OnUserBuyItem(PaymentMethod payment, InventoryToken token, int amount) override;
    void OnUserBuyItem(MarketBuyType buyType, MarketBoosterTag booster) override;
    void OnUserBuySkin(PaymentMethod payment, MinerTag skin) override;
    void OnUserWatchRewardedAds() override;

private:
    /// Sends the event, unless this installation ever has.
    void Convert(const std::string& name);
    /// Nothing for an item without a name.
    void ConvertPurchase(std::string_view item, bool byAds);

    IDatabaseManager& _database;
    std::shared_ptr<IAnalyticsManager> _bridge;
    std::vector<std::string> _viewStack;
};

} // namespace Game
