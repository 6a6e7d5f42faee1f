/*
 * Starts the mediation kit and builds ad objects from the configured unit ids. `Initialize`
 * connects to the kit's events, starts it, and returns a task that ends when the kit reports its
 * start. The Create methods go through two templates, one for views and one for full-screen ads,
 * which pair the right kit bridge with the common ad object, or return an inert object if the
 * format has no id.
 */
#include "platform-services/ads/AppLovinAdBridge.h"

#include "platform-services/ads/AdObjects.h"
#include "platform-services/ads/AppLovinFormatBridges.h"
#include "platform-services/ads/AutoLoadAd.h"

namespace Kestrune::Internal {
namespace {

// Drives the revenue reports: a kind left out of this table would still show ads, but its earnings
// would not reach the listener.
constexpr std::pair<sdk::AdKind, AdFormat> Formats[] = {
    {sdk::AdKind::Banner, AdFormat::Banner},
    {sdk::AdKind::Rect, AdFormat::Rect},
    {sdk::AdKind::AppOpen, AdFormat::AppOpen},
    {sdk::AdKind::Interstitial, AdFormat::Interstitial},
    {sdk::AdKind::RewardedInterstitial, AdFormat::RewardedInterstitial},
    {sdk::AdKind::Rewarded, AdFormat::Rewarded},
};

} // namespace

// Copies what it needs from the settings, so the builder may be gone before the first ad is made.
AppLovinAdBridge::AppLovinAdBridge(std::unique_ptr<IServiceLocator> serviceLocator,
                                   const AppLovinAdsManager::Builder& settings)
    : _serviceLocator(std::move(serviceLocator)), _sdkKey(settings.SdkKey), _bannerAdId(settings.BannerAdId),
      _rectAdId(settings.RectAdId), _appOpenAdId(settings.AppOpenAdId),
      _interstitialAdId(settings.InterstitialAdId),
      _rewardedInterstitialAdId(settings.RewardedInterstitialAdId), _rewardedAdId(settings.RewardedAdId),
      _useAdaptiveBannerAd(settings.UseAdaptiveBannerAd) {}

Task<bool> AppLovinAdBridge::Initialize(IAdListener& listener) {
    auto& kit = sdk::Get<sdk::AdMediation>();
    const Completion<bool> start;
    // Connected before `Start`, so that a start reported during that call is not missed. The
    // handler's copy of `start` completes the task returned below.
    kit.started.Connect(*this, [start](bool ok) { start.Complete(ok); });
    // `format` is captured by value, as each handler outlives its turn of the loop.
    for (const auto& [kind, format] : Formats)
        kit.Events(kind).paid.Connect(*this, [&listener, format](const sdk::AdImpression& paid) {
            // The amount is passed on unconverted with a fixed currency: 0.02 from the kit becomes
            // 0.02 "USD".
            listener.OnAdPaid({AdNetwork::AppLovin, paid.network, paid.revenue, "USD", format, paid.unitId});
        });
    kit.Start(_sdkKey);
    kit.SetVerbose(true);
    return start.GetTask();
}

// `options` are handed to the bridge's constructor after the unit id, so their types and order
// must fit `Bridge`.
template <class Bridge, class... Options>
std::unique_ptr<IBannerAd> AppLovinAdBridge::CreateView(const std::optional<std::string>& id,
                                                        Options... options) {
    // Callers get an object in either case and need no null check.
    if (!id)
        return std::make_unique<NullBannerAd>();
    return std::make_unique<BaseBannerAd>(*_serviceLocator, std::make_unique<Bridge>(*id, options...));
}

template <class Bridge>
std::unique_ptr<IFullScreenAd> AppLovinAdBridge::CreateFullScreen(const std::optional<std::string>& id) {
    if (!id)
        return std::make_unique<NullFullScreenAd>();
    // `BaseFullScreenAd` loads only when asked, so the ad is wrapped by `AutoLoad` before it is
    // handed out.
    return AdExtensions::AutoLoad(
        std::make_unique<BaseFullScreenAd>(*_serviceLocator, std::make_unique<Bridge>(*id)));
}

std::unique_ptr<IBannerAd> AppLovinAdBridge::CreateBannerAd() {
    // The adaptive flag goes to the banner's bridge alone; the rectangle's takes nothing but its
    // id.
    return CreateView<AppLovinBannerAdBridge>(_bannerAdId, _useAdaptiveBannerAd);
}

std::unique_ptr<IBannerAd> AppLovinAdBridge::CreateRectAd() {
    return CreateView<AppLovinRectAdBridge>(_rectAdId);
}

std::unique_ptr<IFullScreenAd> AppLovinAdBridge::CreateAppOpenAd() {
    // Here and in the methods below, the bridge type and the id must belong to the same format.
    // The ids are plain strings, so the compiler cannot tell them apart.
    return CreateFullScreen<AppLovinAppOpenAdBridge>(_appOpenAdId);
}

std::unique_ptr<IFullScreenAd> AppLovinAdBridge::CreateInterstitialAd() {
    return CreateFullScreen<AppLovinInterstitialAdBridge>(_interstitialAdId);
}

std::unique_ptr<IFullScreenAd> AppLovinAdBridge::CreateRewardedInterstitialAd() {
    return CreateFullScreen<AppLovinRewardedInterstitialAdBridge>(_rewardedInterstitialAdId);
}

std::unique_ptr<IFullScreenAd> AppLovinAdBridge::CreateRewardedAd() {
    return CreateFullScreen<AppLovinRewardedAdBridge>(_rewardedAdId);
}

} // namespace Kestrune::Internal
