/*
 * Starts mediation, analytics and audio side by side, and takes each full-screen request through a
 * lock, muting and the show to a report. A request sets `_adLocker` and `_isDisplayingAd`
 * together; the end of the show clears the second, and the cooling time after it the first. That
 * gap tells a request made during an ad from one made too soon after it. The start is told through
 * `_startCallback`, which the mediation and a timer race to use up.
 */
#include "platform-services/ads/BaseAdsManager.h"

#include "engine/core/Wait.h"
#include "framework/BlockDialog.h"
#include "platform-services/ads/Finally.h"

#include <array>

namespace Kestrune::Internal {
namespace {

constexpr double CoolingSeconds = 1;

struct TrackedFormat {
    const char* name;
    const char* conversion;
};

TrackedFormat Tracking(AdFormat format) {
    static const std::map<AdFormat, TrackedFormat> formats{
        {AdFormat::AppOpen, {"app_open", "conv_app_open_completed"}},
        {AdFormat::Interstitial, {"interstitial", "conv_interstitial_completed"}},
        {AdFormat::RewardedInterstitial, {"rewarded_interstitial", "conv_interstitial_rewarded_completed"}},
        {AdFormat::Rewarded, {"rewarded", "conv_rewarded_completed"}},
    };
    return formats.at(format);
}

const char* TrackedName(AdResult result) {
    // The names must stand in the order of the values of `AdResult`, because the value is the
    // index; one beyond the table throws `std::out_of_range`.
    static constexpr std::array Names{"not_configured", "not_initialized", "not_loaded", "canceled",
                                      "completed",      "capped",          "failed"};
    return Names.at(static_cast<std::size_t>(result));
}

void InjectExtraParams(AnalyticsParameters& parameters, const AnalyticsParameters& extraParams) {
    for (const auto& [key, value] : extraParams)
        parameters.Set(key, value);
}

} // namespace

// Members are initialized in the order of their declaration, so `_bridge` must stay declared
// before the two ads that it creates here.
BaseAdsManager::BaseAdsManager(std::unique_ptr<IAdBridge> bridge, Action bannerAdLoadedCallback,
                               std::shared_ptr<IAnalyticsManager> analyticsManager,
                               std::shared_ptr<IAudioManager> audioManager)
    : _bridge(std::move(bridge)), _analyticsManager(std::move(analyticsManager)),
      _audioManager(std::move(audioManager)), _bannerAd(_bridge->CreateBannerAd()),
      _rectAd(_bridge->CreateRectAd()) {
    _bannerAd->AddObserver({.OnLoaded = std::move(bannerAdLoadedCallback)});
    _fullScreenAds[AdFormat::AppOpen] = _bridge->CreateAppOpenAd();
    _fullScreenAds[AdFormat::Interstitial] = _bridge->CreateInterstitialAd();
    _fullScreenAds[AdFormat::RewardedInterstitial] = _bridge->CreateRewardedInterstitialAd();
    _fullScreenAds[AdFormat::Rewarded] = _bridge->CreateRewardedAd();
    for (const auto& [format, ad] : _fullScreenAds) {
        const auto tell = [this, format](bool loaded) {
            DispatchTo(&AdsManagerObserver::OnAdLoad, format, loaded);
        };
        _handle.AddObserver(*ad, {[tell] { tell(true); }, [tell](const std::string&) { tell(false); }});
    }
}

Task<> BaseAdsManager::Initialize(float timeOut, StartCallback callback) {
    if (!_initializer) {
        _startCallback = std::move(callback);
        _initializer = InitializeImpl(timeOut);
    }
    return *_initializer;
}

Task<> BaseAdsManager::InitializeImpl(float timeOut) {
    // The first of the four to finish ends the task. If audio is ready before the mediation, the
    // caller goes on while `StartAds` is still at work.
    const Task<> ads = StartAds();
    const Task<> timer = GiveUpAfter(timeOut);
    const Task<> analytics = _analyticsManager->Initialize(timeOut);
    co_await WhenAny(ads, timer, analytics, _audioManager->Initialize());
}

Task<> BaseAdsManager::StartAds() {
    const bool started = co_await _bridge->Initialize(*this);
    // The ads are initialized after the bridge has answered, even when the answer is that it did
    // not start.
    _bannerAd->Initialize();
    _rectAd->Initialize();
    for (const auto& [format, ad] : _fullScreenAds)
        ad->Initialize();
    ReportStart(started);
}

Task<> BaseAdsManager::GiveUpAfter(float timeOut) {
    co_await RealDelay(timeOut);
    ReportStart(false);
}

void BaseAdsManager::ReportStart(bool started) {
    // Emptying the member before the call lets only the first report through. With a start after 3
    // seconds and a `timeOut` of 5, the callback gets true, and the timer finds nothing to call 2
    // seconds later.
    if (const StartCallback callback = std::exchange(_startCallback, nullptr))
        callback(started);
}

// A show that ran has cleared `_isDisplayingAd` by the time its outcome gets here, so it is
// reported. A request refused half a second after that is reported too, as capped.
Task<AdOutcome> BaseAdsManager::ShowFullScreenAd(AdFormat format, AnalyticsParameters extraParams) {
    const AdOutcome outcome = co_await ShowFullScreenAdInternal(format);
    // A second tap while an ad is on the screen is not worth a report.
    if (!_isDisplayingAd)
        Track(format, outcome, extraParams);
    co_return outcome;
}

Task<AdOutcome> BaseAdsManager::ShowFullScreenAdInternal(AdFormat format) {
    if (_adLocker)
        co_return AdOutcome{AdResult::Capped, "Capped"};
    // Both settings are captured before the muting below, so music that was off before the ad
    // stays off after it.
    const auto restore = [this, music = _audioManager->IsMusicEnabled(),
                          sound = _audioManager->IsSoundEnabled()] {
        _audioManager->SetMusicEnabled(music);
        _audioManager->SetSoundEnabled(sound);
        _isDisplayingAd = false;
        // Not awaited, so the caller has its outcome at once while the lock holds on.
        CoolDown().Forget();
    };
    _adLocker = true;
    _isDisplayingAd = true;
    _audioManager->SetSoundEnabled(false);
    _audioManager->SetMusicEnabled(false);
    const auto show = [this, format] { return _fullScreenAds.at(format)->Show(); };
    co_return co_await Finally(BlockDialog::Block(show), restore);
}

Task<> BaseAdsManager::CoolDown() {
    co_await RealDelay(CoolingSeconds);
    _adLocker = false;
}

// A completed interstitial logs `conv_interstitial_completed` and then `track_ad`; a capped one
// logs `track_ad` alone.
void BaseAdsManager::Track(AdFormat format, const AdOutcome& outcome,
                           const AnalyticsParameters& extraParams) {
    const auto [name, conversion] = Tracking(format);
    if (outcome.result == AdResult::Completed)
        _analyticsManager->LogEvent(conversion);
    AnalyticsParameters parameters{
        {"ad_format", name}, {"ad_result", TrackedName(outcome.result)}, {"message", outcome.message}};
    InjectExtraParams(parameters, extraParams);
    _analyticsManager->LogEvent("track_ad", parameters);
}

} // namespace Kestrune::Internal
