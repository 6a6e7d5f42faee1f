#pragma once

#include "framework/IAudioManager.h"
#include "platform-services/ads/IAdBridge.h"
#include "platform-services/ads/IAdsManager.h"
#include "platform-services/analytics/IAnalyticsManager.h"

#include <map>
#include <optional>

namespace Kestrune::Internal {

/// Owns one ad object for each format. It shows one full-screen ad at a time, with the game muted and
/// covered, refuses the next for a second after it, and reports requests and revenue to analytics.
class BaseAdsManager : public ObserverManager<AdsManagerObserver, IAdsManager>, public IAdListener {
public:
    BaseAdsManager(std::unique_ptr<IAdBridge> bridge, Action bannerAdLoadedCallback,
                   std::shared_ptr<IAnalyticsManager> analyticsManager,
                   std::shared_ptr<IAudioManager> audioManager);

    bool IsBannerAdVisible() const override { return _bannerAd->IsVisible(); }
    void SetBannerAdVisible(bool visible) override { _bannerAd->SetVisible(visible); }
    Task<> Initialize(float timeOut, StartCallback callback) override;
    Task<AdOutcome> ShowFullScreenAd(AdFormat format) override { return ShowFullScreenAd(format, {}); }
    void OnAdPaid(const AdRevenue& report) override { _analyticsManager->LogAdRevenue(report); }

    /// `extraParams` go into the request's report, in place of parameters of the same name.
    virtual Task<AdOutcome> ShowFullScreenAd(AdFormat format, AnalyticsParameters extraParams);

private:
    Task<> InitializeImpl(float timeOut);
    Task<> StartAds();
    Task<> GiveUpAfter(float timeOut);
    void ReportStart(bool started);

    Task<AdOutcome> ShowFullScreenAdInternal(AdFormat format);
    Task<> CoolDown();
    void Track(AdFormat format, const AdOutcome& outcome, const AnalyticsParameters& extraParams);

    std::unique_ptr<IAdBridge> _bridge;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IAudioManager> _audioManager;
    std::unique_ptr<IBannerAd> _bannerAd;
    std::unique_ptr<IBannerAd> _rectAd;
    std::map<AdFormat, std::unique_ptr<IFullScreenAd>> _fullScreenAds;
    std::optional<Task<>> _initializer;
    /// Empty once it has been told.
    StartCallback _startCallback;
    bool _adLocker = false;
    bool _isDisplayingAd = false;
    ObserverHandle _handle;
};

} // namespace Kestrune::Internal
