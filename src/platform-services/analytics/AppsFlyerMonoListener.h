#pragma once

#include "engine/scene/Component.h"
#include "platform-services/analytics/IRevenueValidator.h"

#include <optional>

namespace Kestrune::Internal {

/// Receives the attribution kit's reports, and reads them. What cannot be read is logged and dropped.
class AppsFlyerMonoListener final : public Component {
public:
    static constexpr const char* LogTag = "[Kestrune][AppsFlyer]";

    Signal<const PurchaseValidatedData&> OnPurchasedCallback;
    /// For the first campaign data only.
    Signal<const AdCampaignData&> OnAdCampaignDataCallback;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo);
    void didReceivePurchaseRevenueError(const std::string& error);

    void AndroidValidate(const std::string& validationInfo);
    /// That store's reports are not read.
    void IOSValidate(const std::string& /*validationInfo*/) {}

protected:
    void OnCreate() override;

private:
    std::optional<AdCampaignData> _adCampaignData;
};

} // namespace Kestrune::Internal
