/*
 * Puts the game's rules in front of the ads manager: the remove-ads token is checked at each
 * banner or interstitial, and a completed rewarded video is reported to the analytics.
 */
#include "Game/Manager/Ads/DefaultManagerAd.h"

#include "Game/Configs/Settings.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/Wallet/IInventory.h"
#include "platform-services/ads/AppLovinAdsManager.h"

namespace Game {
namespace {

constexpr float TimeOut = 1;

} // namespace

Task<bool> DefaultManagerAd::Initialize() {
    const Settings& settings = Settings::Current();
    const AppLovinAdsManager::Builder builder{
        .SdkKey = settings.adSdkKey,
        .BannerAdId = settings.bannerAdId,
        .InterstitialAdId = settings.interstitialAdId,
        .RewardedAdId = settings.rewardedAdId,
        .UseAdaptiveBannerAd = true,
        .AnalyticsManager = _analytics.Bridge(),
    };
    _adsManager = builder.Build();
    co_await _adsManager->Initialize(TimeOut, nullptr);
    co_return true;
}

// With the token this is a request to hide, so a banner that is already up goes away too.
void DefaultManagerAd::ShowBanner() {
    SetBannerVisible(!_inventory.HasRemoveAdsToken());
}

void DefaultManagerAd::HideBanner() {
    SetBannerVisible(false);
}

// Asks again until the visibility agrees. A state that already holds makes no request, so repeated
// calls to `ShowBanner` do not pile up.
void DefaultManagerAd::SetBannerVisible(bool visible) {
    // The manager counts requests, while the screens just say how they want it.
    while (_adsManager->IsBannerAdVisible() != visible)
        _adsManager->SetBannerAdVisible(visible);
}

Task<> DefaultManagerAd::ShowInterstitial() {
    if (!_inventory.HasRemoveAdsToken())
        co_await AdsManagerExtension::ShowInterstitialAd(*_adsManager);
}

Task<bool> DefaultManagerAd::ShowVideoReward() {
    const AdOutcome outcome = co_await AdsManagerExtension::ShowRewardedAd(*_adsManager);
    // Any other result, be it a failure or an ad closed early, earns nothing and is not reported.
    if (outcome.result != AdResult::Completed)
        co_return false;
    _analytics.OnUserWatchRewardedAds();
    co_return true;
}

} // namespace Game
