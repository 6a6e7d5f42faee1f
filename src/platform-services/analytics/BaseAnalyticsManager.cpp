/*
 * Puts a gate between callers and one bridge. Each report becomes a closure that waits in a queue
 * until the bridge's Initialize has answered; a yes runs the queue in order and lets later calls
 * through, a no discards later calls. The screen stack changes at once, whatever the bridge's
 * state, and what a report needs from it is copied at the moment of the call.
 */
#include "platform-services/analytics/BaseAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace Kestrune::Internal {

Task<> BaseAnalyticsManager::Initialize(float timeOut) {
    if (!_initializer)
        _initializer = Start(timeOut);
    return *_initializer;
}

Task<> BaseAnalyticsManager::Start(float timeOut) {
    // The timeout only ends the caller's wait: it does not set _initialized, so it does not open
    // the gate.
    co_await WhenAny(StartBridge(), RealDelay(timeOut));
}

Task<> BaseAnalyticsManager::StartBridge() {
    try {
        _initialized = co_await _bridge->Initialize();
        while (*_initialized && !_pendingActions.empty()) {
            const auto call = std::move(_pendingActions.front());
            _pendingActions.pop_front();
            call();
        }
    } catch (...) {
        Log::Warning("An analytics service failed while starting: {0}", MessageOf(std::current_exception()));
    }
}

void BaseAnalyticsManager::Gate(std::function<void()> call) {
    // Empty means no answer yet, which is not the same as an answer of false.
    if (!_initialized.has_value())
        _pendingActions.push_back(std::move(call));
    else if (*_initialized)
        call();
}

void BaseAnalyticsManager::PushScreen(const std::string& screenName) {
    _screens.push_back(screenName);
    ReportScreen();
}

bool BaseAnalyticsManager::PopScreen() {
    if (_screens.empty())
        return false;
    _screens.pop_back();
    ReportScreen();
    return true;
}

void BaseAnalyticsManager::ReportScreen() {
    // Copied now, so pushing home, pushing shop and popping before the start is later reported as
    // home, shop, home.
    const auto top = _screens.empty() ? std::nullopt : std::optional(_screens.back());
    Gate([this, top] { _bridge->LogScreen(top); });
}

void BaseAnalyticsManager::LogEvent(const std::string& name) {
    AnalyticsParameters parameters;
    LogEvent(name, parameters);
}

void BaseAnalyticsManager::LogEvent(const std::string& name, AnalyticsParameters& parameters) {
    // Added before the gate, so a queued event keeps the screen it happened on.
    if (!_screens.empty())
        parameters.TryAdd("screen", _screens.back());
    // The closure holds its own copy, because the caller's object may change or be gone by the
    // time it runs.
    Gate([this, name, parameters] { _bridge->LogEvent(name, parameters); });
}

void BaseAnalyticsManager::LogEvent(const IAnalyticsEvent& analyticsEvent) {
    AnalyticsParameters parameters;
    for (const auto& [name, value] : analyticsEvent.Parameters())
        parameters.Set(name, value);
    LogEvent(analyticsEvent.Name(), parameters);
}

void BaseAnalyticsManager::PushGameLevel(int levelNo, const std::string& levelMode) {
    Gate([this, levelNo, levelMode] { _bridge->PushGameLevel(levelNo, levelMode); });
}

void BaseAnalyticsManager::PopGameLevel(bool winGame) {
    Gate([this, winGame] { _bridge->PopGameLevel(winGame); });
}

void BaseAnalyticsManager::LogAdRevenue(const AdRevenue& report) {
    Gate([this, report] { _bridge->LogAdRevenue(report, {}); });
}

void BaseAnalyticsManager::LogIapRevenue(const IapRevenue& report) {
    Gate([this, report] { _bridge->LogIapRevenue(report); });
}

} // namespace Kestrune::Internal
