#pragma once

#include "platform-services/analytics/IAnalyticsBridge.h"
#include "sdk/analytics/Attribution.h"

#include <memory>

namespace Kestrune {

namespace AppsFlyerManager {

struct Builder {
    std::optional<std::string> DevKey;
    std::string AppId;
    bool IsDebug = false;

    /// Throws `std::invalid_argument` without a `DevKey`.
    std::unique_ptr<IAnalyticsManager> Build() const;
};

} // namespace AppsFlyerManager

namespace Internal {

/// Starts the attribution kit, and sends it events and revenue, with their parameters as texts.
class AppsFlyerBridge final : public IAnalyticsBridge {
public:
    AppsFlyerBridge(std::string devKey, std::string appId, bool isDebug)
        : _devKey(std::move(devKey)), _appId(std::move(appId)), _isDebug(isDebug) {}

    Task<bool> Initialize() override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& report, const AnalyticsParameters& extraParameters) override;
    void LogIapRevenue(const IapRevenue& report) override;

private:
    sdk::Attribution& _kit = sdk::Get<sdk::Attribution>();
    std::string _devKey;
    std::string _appId;
    bool _isDebug;
};

} // namespace Internal

} // namespace Kestrune
