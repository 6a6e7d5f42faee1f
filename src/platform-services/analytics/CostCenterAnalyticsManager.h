#pragma once

#include "platform-services/analytics/IAnalyticsBridge.h"
#include "platform-services/analytics/IRevenueValidator.h"
#include "sdk/analytics/EventAnalytics.h"

namespace Kestrune {

namespace CostCenterAnalyticsManager {

struct Builder {
    std::shared_ptr<IRevenueValidator> RevenueValidator;

    /// Throws `std::invalid_argument` without a `RevenueValidator`.
    std::unique_ptr<IAnalyticsManager> Build() const;
};

} // namespace CostCenterAnalyticsManager

namespace Internal {

/// Sends the analytics kit what a player's worth is judged by: levels and revenue, each tagged with the
/// level in progress.
class CostCenterAnalyticsBridge final : public IAnalyticsBridge {
public:
    explicit CostCenterAnalyticsBridge(std::shared_ptr<IRevenueValidator> revenueValidator);

    Task<bool> Initialize() override;
    void PushGameLevel(int levelNo, const std::string& levelMode) override;
    void PopGameLevel(bool winGame) override;
    /// Throws `std::out_of_range` for an unknown format.
    void LogAdRevenue(const AdRevenue& report, const AnalyticsParameters& extraParameters) override;
    /// Holds the report back until its transaction has been validated.
    void LogIapRevenue(const IapRevenue& report) override;

private:
    struct PendingIapData {
        std::string PackageName;
        std::string OrderId;
        double PriceValue;
        std::string CurrencyIso;
    };

    void OnReceivedIapValidatedInfo(const PurchaseValidatedData& data);
    void AddLevelData(sdk::EventParameters& parameters) const;
    void Send(const std::string& name, sdk::EventParameters parameters);

    sdk::EventAnalytics& _kit = sdk::Get<sdk::EventAnalytics>();
    std::shared_ptr<IRevenueValidator> _revenueValidator;
    ObserverHandle _handle;
    std::optional<GameLevelData> _levelData;
    std::optional<PendingIapData> _pendingIapData;
};

} // namespace Internal

} // namespace Kestrune
