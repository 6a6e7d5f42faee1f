#pragma once

#include "framework/IService.h"
#include "framework/ObserverManager.h"
#include "platform-services/ads/AdTypes.h"

namespace Kestrune {

struct AdsManagerObserver {
    /// A full-screen format has loaded an ad, or failed to.
    std::function<void(AdFormat format, bool loaded)> OnAdLoad;
};

/// The one way to advertising. It must last as long as the engine runs.
class IAdsManager : public IObserverManager<AdsManagerObserver> {
public:
    static constexpr ServiceAttribute Service{"Kestrune.IAdsManager"};
    using StartCallback = std::function<void(bool started)>;

    virtual bool IsBannerAdVisible() const = 0;
    /// Requests are counted: the banner shows while more have asked to show it than to hide it.
    virtual void SetBannerAdVisible(bool visible) = 0;

    /// Only the first call counts. Its task may end before the mediation has started; `callback`, if any,
    /// is told once how that went, with false after `timeOut` seconds.
    virtual Task<> Initialize(float timeOut, StartCallback callback) = 0;

    /// Fails with `std::out_of_range` for a format that is not a full-screen one.
    virtual Task<AdOutcome> ShowFullScreenAd(AdFormat format) = 0;
};

namespace AdsManagerExtension {

inline Task<AdOutcome> ShowInterstitialAd(IAdsManager& manager) {
    return manager.ShowFullScreenAd(AdFormat::Interstitial);
}

inline Task<AdOutcome> ShowRewardedAd(IAdsManager& manager) {
    return manager.ShowFullScreenAd(AdFormat::Rewarded);
}

} // namespace AdsManagerExtension

} // namespace Kestrune
