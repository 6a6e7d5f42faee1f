/*
 * Translates reports into events of the analytics kit and holds no state between calls.
 * BaseAnalyticsManager owns the bridge and passes reports on only once Initialize has returned
 * true, so the reporting methods make no readiness check. Level pushes and pops are not overridden
 * and have no effect here.
 */
#include "platform-services/analytics/FirebaseAnalyticsManager.h"

#include "framework/platform/Platform.h"
#include "platform-services/analytics/BaseAnalyticsManager.h"
#include "platform-services/remote-config/FirebaseInitializer.h"

namespace Kestrune {

std::unique_ptr<IAnalyticsManager> FirebaseAnalyticsManager::Builder::Build() const {
    return std::make_unique<Internal::BaseAnalyticsManager>(
        std::make_unique<Internal::FirebaseAnalyticsBridge>());
}

namespace Internal {
namespace {

const char* PlatformName(AdNetwork network) {
    // AdMob does not get this far, as LogAdRevenue returns first; a network not named here becomes
    // "Others".
    return network == AdNetwork::AppLovin     ? "AppLovin"
           : network == AdNetwork::IronSource ? "IronSource"
                                              : "Others";
}

} // namespace

Task<bool> FirebaseAnalyticsBridge::Initialize() {
    const bool available = co_await FirebaseInitializer::Initialize();
    // Collection is switched on only when the answer is Authorized. Another answer leaves the
    // setting alone and does not change the result, which is the initializer's.
    if (co_await Platform::RequestTrackingAuthorization() == TrackingAuthorizationStatus::Authorized)
        _kit.SetAnalyticsCollectionEnabled(true);
    co_return available;
}

void FirebaseAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
    sdk::EventParameters parameters;
    // With no open screen the event goes out without a name.
    if (name)
        parameters.push_back({sdk::EventAnalytics::ParameterScreenName, *name});
    _kit.LogEvent(sdk::EventAnalytics::EventScreenView, parameters);
}

void FirebaseAnalyticsBridge::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    sdk::EventParameters typed;
    for (const auto& [key, value] : parameters)
        typed.push_back(ParseParameter(key, value));
    _kit.LogEvent(name, typed);
}

void FirebaseAnalyticsBridge::LogAdRevenue(const AdRevenue& report, const AnalyticsParameters&) {
    if (report.mediationNetwork == AdNetwork::AdMob)
        return;
    // An implausible report keeps its parameters but goes under a separate name, which keeps it
    // out of the ad_impression figures.
    _kit.LogEvent(report.IsPlausible() ? "ad_impression" : "ad_impression_error",
                  {{"ad_platform", PlatformName(report.mediationNetwork)},
                   {"ad_source", report.monetizationNetwork},
                   {"ad_unit", report.adUnit},
                   {"ad_format", report.FormatTitle()},
                   {"value", report.revenue},
                   {"currency", report.currencyCode}});
}

void FirebaseAnalyticsBridge::LogIapRevenue(const IapRevenue& report) {
    _kit.LogEvent(report.eventName, {{"package_name", report.packageName}});
}

// The visitor is compiled for each type that AnalyticsValue can hold, so a new type that the kit's
// value cannot take stops the build here.
sdk::EventParameter FirebaseAnalyticsBridge::ParseParameter(const std::string& key,
                                                            const AnalyticsValue& value) {
    // The kit's value takes whichever of its types holds ours without narrowing.
    return std::visit([&](const auto& plain) { return sdk::EventParameter{key, plain}; }, value);
}

} // namespace Internal

} // namespace Kestrune
