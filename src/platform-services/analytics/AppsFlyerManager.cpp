/*
 * Builds an analytics manager around a bridge to the attribution kit. Events and purchases share
 * one path, which turns their parameters into texts, while ad revenue goes to a separate part of
 * the kit with its amount and currency as fields of their own.
 */
#include "platform-services/analytics/AppsFlyerManager.h"

#include "framework/platform/Platform.h"
#include "platform-services/analytics/BaseAnalyticsManager.h"

#include <stdexcept>

namespace Kestrune {

std::unique_ptr<IAnalyticsManager> AppsFlyerManager::Builder::Build() const {
    if (!DevKey)
        throw std::invalid_argument("DevKey is null");
    return std::make_unique<Internal::BaseAnalyticsManager>(
        std::make_unique<Internal::AppsFlyerBridge>(*DevKey, AppId, IsDebug));
}

namespace Internal {
namespace {

int MediatorCode(AdNetwork network) {
    constexpr int CustomMediation = 12;
    // A network without a case here is passed on as custom mediation.
    switch (network) {
    case AdNetwork::AdMob:
        return 1;
    case AdNetwork::IronSource:
        return 2;
    case AdNetwork::AppLovin:
        return 3;
    default:
        return CustomMediation;
    }
}

sdk::TextParameters ToTexts(const AnalyticsParameters& parameters) {
    sdk::TextParameters texts;
    for (const auto& [key, value] : parameters)
        texts.emplace_back(key, ToInvariantText(value));
    return texts;
}

} // namespace

Task<bool> AppsFlyerBridge::Initialize() {
    _kit.initSDK(_devKey, _appId);
    _kit.setIsDebug(_isDebug);
    _kit.AdRevenue().start();
    _kit.AdRevenue().setIsDebug(_isDebug);
    // `startSDK` is held back until the tracking request has ended, and runs whatever the answer
    // was. The revenue part has been started before this wait.
    co_await Platform::RequestTrackingAuthorization();
    _kit.startSDK();
    co_return true;
}

void AppsFlyerBridge::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _kit.sendEvent(name, ToTexts(parameters));
}

void AppsFlyerBridge::LogAdRevenue(const AdRevenue& report, const AnalyticsParameters& extraParameters) {
    // An implausible report is dropped silently, before any of it reaches the kit.
    if (!report.IsPlausible())
        return;
    AnalyticsParameters details{{"ad_type", report.FormatTitle()}, {"ad_unit", report.adUnit}};
    // `TryAdd` lets the report's own `ad_type` and `ad_unit` win over extra parameters of the same
    // name.
    for (const auto& [key, value] : extraParameters)
        details.TryAdd(key, value);
    _kit.AdRevenue().logAdRevenue({report.monetizationNetwork, MediatorCode(report.mediationNetwork),
                                   report.revenue, report.currencyCode, ToTexts(details)});
}

void AppsFlyerBridge::LogIapRevenue(const IapRevenue& report) {
    // The event's name comes from the report, and the quantity is fixed at one, so each call
    // stands for a single item.
    LogEvent(report.eventName, {{"af_currency", report.currencyIso},
                                {"af_revenue", report.priceValue},
                                {"af_quantity", "1"},
                                {"af_content_type", "iap_product"},
                                {"af_content_id", report.packageName}});
}

} // namespace Internal

} // namespace Kestrune
