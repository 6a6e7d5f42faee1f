/*
 * Passes the game's analytics events, attribution events and ad revenue to one shared
 * `EventJournal`, marked with the service "analytics" or "attribution". Switches held by the kits
 * decide what gets through. An attribution event needs `startSDK`, which has an effect only after
 * `initSDK`, and ad revenue needs its own module started as well. What arrives before that is
 * dropped, not queued.
 */
#include "sdk/analytics/JournalKits.h"

#include "engine/core/Background.h"
#include "engine/core/Engine.h"
#include "sdk/analytics/EventJournal.h"

#include <nlohmann/json.hpp>

namespace sdk {

using namespace engine;

std::shared_ptr<EventAnalytics> EventAnalytics::MakeDefault() {
    return std::make_shared<JournalAnalytics>();
}

std::shared_ptr<Attribution> Attribution::MakeDefault() {
    return std::make_shared<JournalAttribution>();
}

void JournalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (_collecting)
        Singleton<EventJournal>().Append("analytics", name, parameters);
}

void NoPurchases::startObservingTransactions() {
    Get<Attribution>().Trace("Attribution", "There is no store whose purchases could be watched");
}

void JournalAttribution::sendEvent(const std::string& name, const TextParameters& parameters) {
    Send(name, {}, parameters);
}

void JournalAttribution::logAdRevenue(const AttributedAdRevenue& report) {
    if (!_adRevenueEnabled)
        return;
    // Passes a second gate in `Send`: with the ad revenue module started but the SDK not, nothing
    // is written.
    Send("ad_revenue",
         {{"network", report.network},
          {"mediator", report.mediator},
          {"revenue", report.revenue},
          {"currency", report.currency}},
         report.details);
}

void JournalAttribution::Send(const std::string& name, EventParameters typed,
                              const TextParameters& texts) const {
    if (!_started)
        return;
    // The texts follow the typed values, so an ad revenue entry has its four fixed fields first
    // and its details after them.
    for (const auto& [key, text] : texts)
        typed.push_back({key, text});
    Singleton<EventJournal>().Append("attribution", name, typed);
}

void JournalAttribution::getConversionData() {
    const nlohmann::json data{{"af_status", "Organic"},
                              {"is_first_launch", Singleton<EventJournal>().IsFirstRun()}};
    // The text is made now but emitted from the main loop, after this call. By then the object may
    // be gone, so the closure holds a tracked reference and tests it instead of capturing `this`.
    MainLoop().Post([self = Ref(*this), text = data.dump()] {
        if (self)
            self->installData.Emit(text);
    });
}

void JournalAttribution::Trace(const std::string& tag, const std::string& text) {
    if (_debug)
        Log::Info("{0} {1}", tag, text);
}

} // namespace sdk
