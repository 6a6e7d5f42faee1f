/*
 * Pairs a console bridge with the shared manager, which gives the log the same screen stack, queue
 * and gate as an outside service.
 */
#pragma once

#include "platform-services/analytics/BaseAnalyticsManager.h"

namespace Kestrune {

namespace Internal {

/// Writes every report to the console log.
class UnityAnalyticsBridge final : public IAnalyticsBridge {
public:
    // Answers true without waiting, so the manager can empty its queue as soon as it is started.
    Task<bool> Initialize() override { co_return true; }
    void LogScreen(const std::optional<std::string>& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void PushGameLevel(int levelNo, const std::string& levelMode) override;
    void PopGameLevel(bool winGame) override;
    void LogAdRevenue(const AdRevenue& report, const AnalyticsParameters& extraParameters) override;
    void LogIapRevenue(const IapRevenue& report) override;

private:
    // Empty outside a level.
    std::optional<GameLevelData> _levelData;
};

} // namespace Internal

class UnityAnalyticsManager final : public Internal::BaseAnalyticsManager {
public:
    UnityAnalyticsManager() : BaseAnalyticsManager(std::make_unique<Internal::UnityAnalyticsBridge>()) {}
};

} // namespace Kestrune
