/*
 * Assembles an ads manager from the builder's settings, with defaults for the analytics and audio
 * managers that were not set.
 */
#include "platform-services/ads/AppLovinAdsManager.h"

#include "framework/LogManager.h"
#include "platform-services/ads/AppLovinAdBridge.h"
#include "platform-services/ads/BaseAdsManager.h"
#include "platform-services/analytics/UnityAnalyticsManager.h"

namespace Kestrune {

std::unique_ptr<IAdsManager> AppLovinAdsManager::Builder::Build() const {
    auto locator = std::make_unique<ServiceLocator>();
    // The logger has to be in the locator before any ad is made, since full-screen ads have it
    // injected in their constructor.
    locator->Provide(std::make_shared<UnityLogManager>());
    return std::make_unique<Internal::BaseAdsManager>(
        std::make_unique<Internal::AppLovinAdBridge>(std::move(locator), *this), BannerAdLoadedCallback,
        AnalyticsManager ? AnalyticsManager : std::make_shared<UnityAnalyticsManager>(),
        AudioManager ? AudioManager : std::make_shared<NullAudioManager>());
}

} // namespace Kestrune
