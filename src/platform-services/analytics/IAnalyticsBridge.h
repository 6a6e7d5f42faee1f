#pragma once

#include "platform-services/analytics/IAnalyticsManager.h"

#include <optional>

namespace Kestrune {

struct GameLevelData {
    int LevelNo;
    std::string LevelMode;
};

/// How the services and the logs spell a flag.
inline const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

namespace Internal {

/// One outside analytics service. It overrides the reports that it has a use for.
class IAnalyticsBridge {
public:
    virtual ~IAnalyticsBridge() = default;

    /// Whether the service can be used.
    virtual Task<bool> Initialize() = 0;
    /// No name once the last screen has closed.
    virtual void LogScreen(const std::optional<std::string>& /*name*/) {}
    virtual void LogEvent(const std::string& /*name*/, const AnalyticsParameters& /*parameters*/) {}
    virtual void PushGameLevel(int /*levelNo*/, const std::string& /*levelMode*/) {}
    virtual void PopGameLevel(bool /*winGame*/) {}
    virtual void LogAdRevenue(const AdRevenue& report, const AnalyticsParameters& extraParameters) = 0;
    virtual void LogIapRevenue(const IapRevenue& report) = 0;
};

} // namespace Internal

} // namespace Kestrune
