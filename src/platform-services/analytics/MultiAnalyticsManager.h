#pragma once

#include "platform-services/analytics/IAnalyticsManager.h"

#include <memory>

namespace Kestrune {

/// Passes every call on to several managers, in their order.
class MultiAnalyticsManager final : public IAnalyticsManager {
public:
    using Items = std::vector<std::shared_ptr<IAnalyticsManager>>;

    explicit MultiAnalyticsManager(Items items) : _items(std::move(items)) {}

    Task<> Initialize(float timeOut) override;
    void PushScreen(const std::string& screenName) override;
    /// True if any of them had a screen open.
    bool PopScreen() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, AnalyticsParameters& parameters) override;
    void LogEvent(const IAnalyticsEvent& analyticsEvent) override;
    void PushGameLevel(int levelNo, const std::string& levelMode) override;
    void PopGameLevel(bool winGame) override;
    void LogAdRevenue(const AdRevenue& report) override;
    void LogIapRevenue(const IapRevenue& report) override;

private:
    Items _items;
};

} // namespace Kestrune
