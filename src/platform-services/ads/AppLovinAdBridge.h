/*
 * Keeps the mediation kit's key and one optional unit id for each ad format, and turns them into
 * ad objects on request. The ads have their services injected from the locator that this object
 * owns.
 */
#pragma once

#include "framework/ServiceLocator.h"
#include "platform-services/ads/AppLovinAdsManager.h"
#include "platform-services/ads/IAdBridge.h"

namespace Kestrune::Internal {

/// Starts the mediation kit, forwards its revenue reports, and makes ad objects for the configured units.
class AppLovinAdBridge final : public IAdBridge, public Tracked {
public:
    /// `serviceLocator` serves the ad objects' injection.
    AppLovinAdBridge(std::unique_ptr<IServiceLocator> serviceLocator,
                     const AppLovinAdsManager::Builder& settings);

    // `listener` is held by reference in the kit's event handlers after the task has ended, so it
    // must stay alive as long as revenue can be reported.
    Task<bool> Initialize(IAdListener& listener) override;

    // Each call makes a new object, which the caller owns.
    std::unique_ptr<IBannerAd> CreateBannerAd() override;
    std::unique_ptr<IBannerAd> CreateRectAd() override;
    std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override;
    std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override;
    std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
    std::unique_ptr<IFullScreenAd> CreateRewardedAd() override;

private:
    // Both templates are defined in the source file, so they can be used only there.
    template <class Bridge, class... Options>
    std::unique_ptr<IBannerAd> CreateView(const std::optional<std::string>& id, Options... options);
    template <class Bridge>
    std::unique_ptr<IFullScreenAd> CreateFullScreen(const std::optional<std::string>& id);

    // Lent by reference to the constructor of each configured ad.
    std::unique_ptr<IServiceLocator> _serviceLocator;
    std::string _sdkKey;
    // An id without a value means that the format is not configured.
    std::optional<std::string> _bannerAdId;
    std::optional<std::string> _rectAdId;
    std::optional<std::string> _appOpenAdId;
    std::optional<std::string> _interstitialAdId;
    std::optional<std::string> _rewardedInterstitialAdId;
    std::optional<std::string> _rewardedAdId;
    bool _useAdaptiveBannerAd;
};

} // namespace Kestrune::Internal
