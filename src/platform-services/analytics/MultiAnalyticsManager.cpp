/*
 * Fans each call out to the listed managers one after the other, with no state beyond that list.
 * An exception from one manager ends the loop, so those after it do not get the call.
 */
#include "platform-services/analytics/MultiAnalyticsManager.h"

#include "engine/core/Wait.h"

namespace Kestrune {

Task<> MultiAnalyticsManager::Initialize(float timeOut) {
    std::vector<Task<>> starts;
    // The starts are collected first and awaited together, so the timeouts overlap: three managers
    // given 5 seconds take about 5 at most, not 15.
    for (const auto& item : _items)
        starts.push_back(item->Initialize(timeOut));
    return WhenAll(std::move(starts));
}

void MultiAnalyticsManager::PushScreen(const std::string& screenName) {
    for (const auto& item : _items)
        item->PushScreen(screenName);
}

bool MultiAnalyticsManager::PopScreen() {
    bool popped = false;
    // The |= calls PopScreen even when popped is already true, so each manager's stack drops a
    // screen; || would stop at the first success.
    for (const auto& item : _items)
        popped |= item->PopScreen();
    return popped;
}

void MultiAnalyticsManager::LogEvent(const std::string& name) {
    for (const auto& item : _items)
        item->LogEvent(name);
}

void MultiAnalyticsManager::LogEvent(const std::string& name, AnalyticsParameters& parameters) {
    // The managers share one object, so an entry that one adds is visible to the next.
    for (const auto& item : _items)
        item->LogEvent(name, parameters);
}

void MultiAnalyticsManager::LogEvent(const IAnalyticsEvent& analyticsEvent) {
    for (const auto& item : _items)
        item->LogEvent(analyticsEvent);
}

void MultiAnalyticsManager::PushGameLevel(int levelNo, const std::string& levelMode) {
    for (const auto& item : _items)
        item->PushGameLevel(levelNo, levelMode);
}

void MultiAnalyticsManager::PopGameLevel(bool winGame) {
    for (const auto& item : _items)
        item->PopGameLevel(winGame);
}

void MultiAnalyticsManager::LogAdRevenue(const AdRevenue& report) {
    for (const auto& item : _items)
        item->LogAdRevenue(report);
}

void MultiAnalyticsManager::LogIapRevenue(const IapRevenue& report) {
    for (const auto& item : _items)
        item->LogIapRevenue(report);
}

} // namespace Kestrune
