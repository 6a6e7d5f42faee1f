/*
 * Traces what the attribution kit reports, and turns two of its six signals into typed data: the
 * install's campaign and a validated purchase. Both are read by the same JSON helpers, which give
 * a default for an absent member and throw for a record that is no object; the handlers catch
 * that, log it and emit nothing. The campaign is kept, which also marks it as told, while
 * purchases are not remembered, so every report that can be read is emitted.
 */
#include "platform-services/analytics/AppsFlyerMonoListener.h"

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform-services/analytics/IAnalyticsBridge.h"
#include "sdk/analytics/Attribution.h"

#include <nlohmann/json.hpp>

namespace Kestrune::Internal {
namespace {

using nlohmann::json;

constexpr int MaxTraceLength = 200;

void Trace(std::string_view topic, const std::string& text) {
    sdk::Get<sdk::Attribution>().Trace(fmt::format("{0} {1}", AppsFlyerMonoListener::LogTag, topic), text);
}

void TraceInPieces(std::string_view topic, std::string_view text) {
    // The body runs once even for an empty text, so that the event still leaves a trace. A text of
    // 450 code points comes out in pieces of 200, 200 and 50.
    do {
        const char* begin = text.data();
        // Counting code points instead of bytes keeps a piece from ending inside a multibyte
        // character.
        for (int count = 0; count < MaxTraceLength && !text.empty(); ++count)
            TakeCodePoint(text);
        Trace(topic, std::string(begin, text.data()));
    } while (!text.empty());
}

/// Throws unless `record` is an object. A member that is null counts as absent.
const json* Member(const json& record, const char* name) {
    const auto& members = record.get_ref<const json::object_t&>();
    const auto found = members.find(name);
    // The pointer leads into `record`, so it must not outlive that.
    return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

// Without an `absent` argument, a missing member reads as an empty text, 0 or false, just like a
// member that holds this value. Pass one where the difference matters.
template <class T = std::string>
T Read(const json& record, const char* name, T absent = {}) {
    const json* member = Member(record, name);
    return member ? engine::JsonAs<T>(*member) : absent;
}

AdCampaignData ReadCampaign(const json& data) {
    return {Read(data, "media_source"), Read(data, "campaign"), Read(data, "campaign_id"),
            Read<bool>(data, "is_first_launch"), Read(data, "af_status")};
}

std::optional<PurchaseValidatedData> ReadPurchase(const json& report) {
    // Only a test transaction has a purchase type of 0; an ordinary one has none.
    constexpr int Ordinary = -1;
    // A report with both kinds of purchase is read as a product. One with a `purchaseState` of 1
    // still gives data, but with its success false.
    if (const json* product = Member(report, "productPurchase"))
        return PurchaseValidatedData{Read(*product, "orderId"), Read(*product, "productId"),
                                     Read<bool>(report, "success") &&
                                         Read<int>(*product, "purchaseState") == 0,
                                     Read(*product, "purchaseType", Ordinary) == 0};
    if (const json* subscription = Member(report, "subscriptionPurchase"))
        return PurchaseValidatedData{
            // `at` throws when there is no line item, so a subscription without one is logged by
            // the caller and not emitted. Only the first item is read.
            Read(*subscription, "latestOrderId"), Read(subscription->at("lineItems").at(0), "productId"),
            Read<bool>(report, "success") &&
                Read(*subscription, "subscriptionState") == "SUBSCRIPTION_STATE_ACTIVE",
            Member(*subscription, "testPurchase") != nullptr};
    return std::nullopt;
}

} // namespace

void AppsFlyerMonoListener::OnCreate() {
    auto& kit = sdk::Get<sdk::Attribution>();
    kit.installData.Connect(*this, &AppsFlyerMonoListener::onConversionDataSuccess);
    kit.installDataFailed.Connect(*this, &AppsFlyerMonoListener::onConversionDataFail);
    kit.openedByLink.Connect(*this, &AppsFlyerMonoListener::onAppOpenAttribution);
    kit.openedByLinkFailed.Connect(*this, &AppsFlyerMonoListener::onAppOpenAttributionFailure);
    kit.purchaseValidated.Connect(*this, &AppsFlyerMonoListener::didReceivePurchaseRevenueValidationInfo);
    kit.purchaseFailed.Connect(*this, &AppsFlyerMonoListener::didReceivePurchaseRevenueError);
}

void AppsFlyerMonoListener::onConversionDataSuccess(const std::string& conversionData) {
    TraceInPieces("onConversionDataSuccess", conversionData);
    // Later reports are traced but not read. One that failed to parse leaves the member empty, so
    // the next report gets its chance.
    if (_adCampaignData)
        return;
    try {
        _adCampaignData = ReadCampaign(json::parse(conversionData));
    } catch (const json::exception& error) {
        return Log::Error("{0} onConversionDataSuccess error: {1}", LogTag, error.what());
    }
    const AdCampaignData& data = *_adCampaignData;
    Log::Info("{0} CampaignInfo: {1} {2} {3} {4} {5}", LogTag, data.MediaSource, data.Campaign,
              data.CampaignId, TrueOrFalse(data.IsFirstLaunch), data.AfStatus);
    // The member is set before this call, so a report that arrives while the listeners run is not
    // told again.
    OnAdCampaignDataCallback.Emit(data);
}

void AppsFlyerMonoListener::onConversionDataFail(const std::string& error) {
    Trace("onConversionDataFail", error);
}

void AppsFlyerMonoListener::onAppOpenAttribution(const std::string& attributionData) {
    Trace("onAppOpenAttribution", attributionData);
}

void AppsFlyerMonoListener::onAppOpenAttributionFailure(const std::string& error) {
    Trace("onAppOpenAttributionFailure", error);
}

void AppsFlyerMonoListener::didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) {
    Trace("ValidationInfo", validationInfo);
    AndroidValidate(validationInfo);
}

void AppsFlyerMonoListener::didReceivePurchaseRevenueError(const std::string& error) {
    Trace("RevenueError", error);
}

void AppsFlyerMonoListener::AndroidValidate(const std::string& validationInfo) {
    // Broken text gives a discarded value here, not an exception. The next check drops it like an
    // array or a number, and the trace is all that remains of it.
    const json report = json::parse(validationInfo, nullptr, /*allow_exceptions=*/false);
    if (!report.is_object())
        return;
    std::optional<PurchaseValidatedData> data;
    try {
        data = ReadPurchase(report);
    } catch (const json::exception& error) {
        return Log::Error("{0} ValidationInfo: {1}", LogTag, error.what());
    }
    // Getting here without data or an exception means that the report named neither a product nor
    // a subscription.
    if (!data)
        return Log::Error("{0} Parsed failed", LogTag);
    Log::Info("{0} ValidationInfo: {1} {2} {3} {4}", LogTag, data->ProductId, data->OrderId,
              TrueOrFalse(data->IsSuccess), TrueOrFalse(data->IsTestPurchase));
    // Unsuccessful and test purchases are emitted as well, so a listener has to look at
    // `IsSuccess` and `IsTestPurchase` before it grants something.
    OnPurchasedCallback.Emit(*data);
}

} // namespace Kestrune::Internal
