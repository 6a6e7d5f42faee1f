#pragma once

#include "platform-services/analytics/IAnalyticsBridge.h"
#include "sdk/analytics/EventAnalytics.h"

#include <memory>

namespace Kestrune {

namespace FirebaseAnalyticsManager {

struct Builder {
    std::unique_ptr<IAnalyticsManager> Build() const;
};

} // namespace FirebaseAnalyticsManager

namespace Internal {

/// Sends screens, events and revenue to the analytics kit, with typed parameters.
class FirebaseAnalyticsBridge final : public IAnalyticsBridge {
public:
    Task<bool> Initialize() override;
    void LogScreen(const std::optional<std::string>& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& report, const AnalyticsParameters& extraParameters) override;
    void LogIapRevenue(const IapRevenue& report) override;

    /// A bool becomes the integer 1 or 0.
    static sdk::EventParameter ParseParameter(const std::string& key, const AnalyticsValue& value);

private:
    sdk::EventAnalytics& _kit = sdk::Get<sdk::EventAnalytics>();
};

} // namespace Internal

} // namespace Kestrune
