#pragma once

#include "framework/ServiceLocator.h"
#include "platform-services/ads/AppLovinAdsManager.h"
#include "platform-services/ads/IAdBridge.h"

namespace Kestrune::Internal {

/// Starts the mediation kit, forwards its revenue reports, and makes ad objects for the configured units.
class AppLovinAdBridge final : public IAdBridge, public Tracked {
public:
    /// `serviceLocator` serves the ad objects' injection.
    AppLovinAdBridge(std::unique_ptr<ServiceLocator> serviceLocator, AppLovinAdsManager::Builder settings)
        : _serviceLocator(std::move(serviceLocator)), _settings(std::move(settings)) {}

    Task<bool> Initialize(IAdListener& listener) override;

    std::unique_ptr<IBannerAd> CreateBannerAd() override;
    std::unique_ptr<IBannerAd> CreateRectAd() override;
    std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override;
    std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override;
    std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
    std::unique_ptr<IFullScreenAd> CreateRewardedAd() override;

private:
    template <class Bridge, class... Options>
    std::unique_ptr<IBannerAd> CreateView(const std::optional<std::string>& id, Options... options);
    template <class Bridge>
    std::unique_ptr<IFullScreenAd> CreateFullScreen(const std::optional<std::string>& id);

    std::unique_ptr<ServiceLocator> _serviceLocator;
    AppLovinAdsManager::Builder _settings;
};

} // namespace Kestrune::Internal
