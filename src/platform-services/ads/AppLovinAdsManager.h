#pragma once

#include "platform-services/ads/IAdsManager.h"

#include <memory>
#include <optional>

namespace Kestrune {

class IAnalyticsManager;
class IAudioManager;

namespace AppLovinAdsManager {

/// A format without an ad unit is never shown.
struct Builder {
    std::string SdkKey;
    std::optional<std::string> BannerAdId;
    std::optional<std::string> RectAdId;
    std::optional<std::string> AppOpenAdId;
    std::optional<std::string> InterstitialAdId;
    std::optional<std::string> RewardedInterstitialAdId;
    std::optional<std::string> RewardedAdId;
    bool UseAdaptiveBannerAd = false;
    Action BannerAdLoadedCallback;
    /// Without one, reports go to the console log.
    std::shared_ptr<IAnalyticsManager> AnalyticsManager;
    /// Without one, nothing is muted.
    std::shared_ptr<IAudioManager> AudioManager;

    std::unique_ptr<IAdsManager> Build() const;
};

} // namespace AppLovinAdsManager

} // namespace Kestrune
