/*
 * Reports level starts and ends, ad revenue and purchases to the analytics kit; screens and plain
 * events fall through to the interface's empty defaults. Everything goes out through Send, which
 * appends the current level, so _levelData decides what a report is tagged with. A purchase takes
 * two steps: LogIapRevenue parks it in a single slot, and the validator's callback for the same
 * order id sends it and empties the slot.
 */
#include "platform-services/analytics/CostCenterAnalyticsManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "platform-services/analytics/BaseAnalyticsManager.h"
#include "platform-services/remote-config/FirebaseInitializer.h"

#include <array>
#include <stdexcept>

namespace Kestrune {

std::unique_ptr<IAnalyticsManager> CostCenterAnalyticsManager::Builder::Build() const {
    return std::make_unique<Internal::BaseAnalyticsManager>(
        std::make_unique<Internal::CostCenterAnalyticsBridge>(RevenueValidator));
}

namespace Internal {
namespace {

using sdk::EventAnalytics;

constexpr const char* Tag = "[Kestrune][CostCenter]";

const char* FormatName(AdFormat format) {
    // Indexed by the enumerator's value, so the order has to follow AdFormat: value 3 gives
    // "inter". A format that IsDefined rejects throws instead of being used as an index.
    static constexpr std::array Names{"banner", "banner_rect", "app_open", "inter", "reward_inter", "reward"};
    return IsDefined(format) ? Names[static_cast<std::size_t>(format)] : throw std::out_of_range("format");
}

} // namespace

CostCenterAnalyticsBridge::CostCenterAnalyticsBridge(std::shared_ptr<IRevenueValidator> revenueValidator)
    : _revenueValidator(std::move(revenueValidator)) {
    // Checked before the pointer is dereferenced to register the observer.
    if (!_revenueValidator)
        throw std::invalid_argument("RevenueValidator is null");
    _handle.AddObserver(*_revenueValidator, {.OnIapRevenueValidated = [this](const auto& data) {
        OnReceivedIapValidatedInfo(data);
    }});
}

Task<bool> CostCenterAnalyticsBridge::Initialize() {
    return FirebaseInitializer::Initialize();
}

void CostCenterAnalyticsBridge::PushGameLevel(int levelNo, const std::string& levelMode) {
    // Set before Send, so the start event already carries this level.
    _levelData = GameLevelData{levelNo, levelMode};
    Log::Info("{0} PushGameLevel: {1} - {2}", Tag, levelNo, levelMode);
    Send(EventAnalytics::EventLevelStart, {});
}

void CostCenterAnalyticsBridge::PopGameLevel(bool winGame) {
    Log::Info("{0} PopGameLevel: {1}", Tag, TrueOrFalse(winGame));
    Send(EventAnalytics::EventLevelEnd, {{EventAnalytics::ParameterSuccess, TrueOrFalse(winGame)}});
    // Cleared only after Send, since the end event still needs the level. Revenue sent between
    // here and the next push has no level.
    _levelData.reset();
}

void CostCenterAnalyticsBridge::LogAdRevenue(const AdRevenue& report, const AnalyticsParameters&) {
    // Resolved first, so an unknown format throws before anything is logged or sent.
    const char* format = FormatName(report.format);
    Log::Info("{0} LogAdRevenue: {1} {2} {3}", Tag, format, report.revenue, report.currencyCode);
    Send("ad_revenue_sdk", {{EventAnalytics::ParameterValue, report.revenue},
                            {EventAnalytics::ParameterCurrency, report.currencyCode},
                            {"ad_format", format}});
}

void CostCenterAnalyticsBridge::LogIapRevenue(const IapRevenue& report) {
    const std::string values = fmt::format("{0} {1} {2} {3}", report.packageName, report.orderId,
                                           report.priceValue, report.currencyIso);
    if (_pendingIapData)
        Log::Warning("{0} Why still pending? {1}", Tag, values);
    Log::Info("{0} Add Pending: {1}", Tag, values);
    // There is one slot: a new purchase replaces one that is still waiting.
    _pendingIapData =
        PendingIapData{report.packageName, report.orderId, report.priceValue, report.currencyIso};
}

void CostCenterAnalyticsBridge::OnReceivedIapValidatedInfo(const PurchaseValidatedData& data) {
    if (!_pendingIapData)
        return Log::Error("{0} Why dont have pending data?", Tag);
    Log::Info("{0} Received ValidatedInfo: {1} {2} {3} {4}", Tag, data.ProductId, data.OrderId,
              TrueOrFalse(data.IsSuccess), TrueOrFalse(data.IsTestPurchase));
    const PendingIapData& pending = *_pendingIapData;
    // A report for another order leaves the slot as it is, so the waiting purchase can still be
    // matched later.
    if (data.OrderId != pending.OrderId)
        return Log::Error("{0} OrderId not match: {1} {2}", Tag, data.OrderId, pending.OrderId);

    const char* name = data.IsTestPurchase ? "iap_sdk_test" : "iap_sdk";
    // A test purchase goes out under its own name and without value: a price of 4.99 is sent as
    // iap_sdk with 4.99, or as iap_sdk_test with 0.
    const double value = data.IsTestPurchase ? 0 : pending.PriceValue;
    Log::Info("{0} LogIapRevenue: {1} {2} {3}", Tag, name, value, pending.CurrencyIso);
    Send(name, {{EventAnalytics::ParameterValue, value},
                {EventAnalytics::ParameterCurrency, pending.CurrencyIso},
                {"product_id", pending.PackageName},
                {"order_id", data.OrderId}});
    // Comes last, because pending refers into this optional.
    _pendingIapData.reset();
}

void CostCenterAnalyticsBridge::AddLevelData(sdk::EventParameters& parameters) const {
    if (!_levelData)
        return;
    parameters.push_back({EventAnalytics::ParameterLevel, _levelData->LevelNo});
    parameters.push_back({"level_mode", _levelData->LevelMode});
}

void CostCenterAnalyticsBridge::Send(const std::string& name, sdk::EventParameters parameters) {
    AddLevelData(parameters);
    _kit.LogEvent(name, parameters);
}

} // namespace Internal

} // namespace Kestrune
