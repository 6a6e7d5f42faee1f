#pragma once

#include "engine/core/Math.h"
#include "platform-services/ads/IAd.h"

#include <memory>

namespace Kestrune::Internal {

class IAdListener {
public:
    virtual ~IAdListener() = default;

    virtual void OnAdPaid(const AdRevenue& report) = 0;
};

/// One mediation service: starts it, and makes its ad objects.
class IAdBridge {
public:
    virtual ~IAdBridge() = default;

    /// Whether the service has started. `listener` must outlive the bridge's reports.
    virtual Task<bool> Initialize(IAdListener& listener) = 0;

    virtual std::unique_ptr<IBannerAd> CreateBannerAd() = 0;
    virtual std::unique_ptr<IBannerAd> CreateRectAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateAppOpenAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateInterstitialAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateRewardedAd() = 0;
};

struct AdLoadOutcome {
    bool ok;
    std::string message;
};

/// The service's side of a banner or rectangle.
class IBannerAdBridge {
public:
    using LoadCallback = std::function<void(const AdLoadOutcome&)>;

    virtual ~IBannerAdBridge() = default;

    /// Creates the view, which loads by itself and reports each load to `loadCallback`, if there is one.
    virtual void Initialize(LoadCallback loadCallback) = 0;
    virtual bool IsLoaded() const = 0;
    /// In pixels.
    virtual Vec2 Size() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual void Dispose() = 0;
};

/// The service's side of a full-screen format.
class IFullScreenAdBridge {
public:
    virtual ~IFullScreenAdBridge() = default;

    virtual void Initialize() = 0;
    virtual bool IsLoaded() const = 0;
    virtual Task<AdLoadOutcome> Load() = 0;
    virtual Task<AdOutcome> Show() = 0;
    virtual void Dispose() = 0;
};

} // namespace Kestrune::Internal
