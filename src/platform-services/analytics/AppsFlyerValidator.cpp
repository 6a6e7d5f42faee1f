/*
 * Turns the attribution kit's callbacks into reports for registered observers. The constructor
 * hangs a listener object under the persistent scene root, connects to its two callbacks and
 * starts a task that waits for the kit, requests the campaign data and sets up purchase
 * observation. Each callback is then logged, stored as the last of its kind and dispatched.
 * Dispose cuts the callbacks and destroys the listener object.
 */
#include "platform-services/analytics/AppsFlyerValidator.h"

#include "engine/Scene.h"
#include "framework/FastLog.h"
#include "platform-services/analytics/AppsFlyerMonoListener.h"
#include "sdk/analytics/Attribution.h"

namespace Kestrune {

std::shared_ptr<IRevenueValidator> AppsFlyerValidator::Builder::Build() const {
    return std::make_shared<Internal::AppsFlyerValidatorBridge>();
}

namespace Internal {

AppsFlyerValidatorBridge::AppsFlyerValidatorBridge()
    : _appsFlyerGo(Scenes::PersistentRoot().AddChild("AppsFlyerBridge").Add<AppsFlyerMonoListener>()) {
    _appsFlyerGo->OnPurchasedCallback.Connect(*this, &AppsFlyerValidatorBridge::OnPurchased);
    _appsFlyerGo->OnAdCampaignDataCallback.Connect(*this,
                                                   &AppsFlyerValidatorBridge::OnAdCampaignDataCallback);
    // A constructor cannot wait, so the task runs on by itself. Initialize is static and uses no
    // member, so it does not need this object to outlive it.
    Initialize().Forget();
}

Task<> AppsFlyerValidatorBridge::Initialize() {
    if (!co_await WaitForAppsFlyer())
        co_return;
    auto& kit = sdk::Get<sdk::Attribution>();
    kit.getConversionData();

    sdk::PurchaseConnector& connector = kit.Purchases();
    connector.init(sdk::Store::GooglePlay);
    connector.setIsSandbox(false);
    connector.setAutoLogPurchaseRevenue(
        {sdk::PurchaseKind::AutoRenewableSubscriptions, sdk::PurchaseKind::InAppPurchases});
    connector.setPurchaseRevenueValidationListeners(true);
    connector.build();
    connector.startObservingTransactions();
}

Task<bool> AppsFlyerValidatorBridge::WaitForAppsFlyer() {
    constexpr double Patience = 30;
    const auto& kit = sdk::Get<sdk::Attribution>();
    const double deadline = Time::Now() + Patience;
    while (!kit.IsInitialized() && Time::Now() < deadline)
        co_await NextFrame();
    // Asks the kit again instead of testing the clock, so a kit that came up in the last frame
    // still counts.
    co_return kit.IsInitialized();
}

void AppsFlyerValidatorBridge::OnPurchased(const PurchaseValidatedData& data) {
    Log("Received purchased data: " + data.ProductId + " - " + data.OrderId);
    // Stored before the dispatch, so an observer that reads the last purchase gets this one.
    _lastPurchase = data;
    DispatchTo(&RevenueValidatorObserver::OnIapRevenueValidated, data);
}

void AppsFlyerValidatorBridge::OnAdCampaignDataCallback(const AdCampaignData& data) {
    Log("Received campaign data: " + data.Campaign + " - " + data.AfStatus);
    _lastCampaign = data;
    DispatchTo(&RevenueValidatorObserver::OnAdCampaignDataReceived, data);
}

void AppsFlyerValidatorBridge::Log(const std::string& message) {
    FastLog::Info("[Kestrune][ValidatorBridge] " + message);
}

void AppsFlyerValidatorBridge::Dispose() {
    // A null listener marks a finished Dispose, which makes a second call do nothing.
    if (!_appsFlyerGo)
        return;
    _appsFlyerGo->OnPurchasedCallback.Clear();
    _appsFlyerGo->OnAdCampaignDataCallback.Clear();
    _appsFlyerGo->Object().Destroy();
    _appsFlyerGo = nullptr;
}

} // namespace Internal

} // namespace Kestrune
