#pragma once

#include "platform-services/analytics/IRevenueValidator.h"

#include "engine/core/Task.h"

#include <optional>

namespace Kestrune {

namespace AppsFlyerValidator {

struct Builder {
    std::shared_ptr<IRevenueValidator> Build() const;
};

} // namespace AppsFlyerValidator

namespace Internal {

class AppsFlyerMonoListener;

/// Asks the attribution kit for its reports once it is up, and keeps the last of each kind.
class AppsFlyerValidatorBridge final : public ObserverManager<RevenueValidatorObserver, IRevenueValidator>,
                                       public Tracked {
public:
    AppsFlyerValidatorBridge();

    const std::optional<PurchaseValidatedData>& LastPurchaseValidatedData() const { return _lastPurchase; }
    const std::optional<AdCampaignData>& LastAdCampaignData() const { return _lastCampaign; }

    void Dispose() override;

private:
    static Task<> Initialize();
    /// False if the kit is not up within 30 seconds of game time.
    static Task<bool> WaitForAppsFlyer();
    static void Log(const std::string& message);

    void OnPurchased(const PurchaseValidatedData& data);
    void OnAdCampaignDataCallback(const AdCampaignData& data);

    Ref<AppsFlyerMonoListener> _appsFlyerGo;
    std::optional<PurchaseValidatedData> _lastPurchase;
    std::optional<AdCampaignData> _lastCampaign;
};

} // namespace Internal

} // namespace Kestrune
