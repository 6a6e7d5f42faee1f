#pragma once

#include "platform-services/analytics/IAnalyticsBridge.h"

#include <deque>
#include <functional>
#include <memory>

namespace Kestrune::Internal {

/// Adds to one bridge the stack of open screens, and a queue for what is reported before it has started.
class BaseAnalyticsManager : public IAnalyticsManager {
public:
    explicit BaseAnalyticsManager(std::unique_ptr<IAnalyticsBridge> bridge) : _bridge(std::move(bridge)) {}

    /// Every call gets the task of the first, which never fails.
    Task<> Initialize(float timeOut) override;
    void PushScreen(const std::string& screenName) override;
    bool PopScreen() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, AnalyticsParameters& parameters) override;
    void LogEvent(const IAnalyticsEvent& analyticsEvent) override;
    void PushGameLevel(int levelNo, const std::string& levelMode) override;
    void PopGameLevel(bool winGame) override;
    void LogAdRevenue(const AdRevenue& report) override;
    void LogIapRevenue(const IapRevenue& report) override;

private:
    Task<> Start(float timeOut);
    Task<> StartBridge();
    /// Queues the call until the bridge has answered; from then on makes it or drops it.
    void Gate(std::function<void()> call);
    void ReportScreen();

    std::unique_ptr<IAnalyticsBridge> _bridge;
    std::deque<std::function<void()>> _pendingActions;
    std::vector<std::string> _screens;
    std::optional<Task<>> _initializer;
    std::optional<bool> _initialized;
};

} // namespace Kestrune::Internal
