#pragma once

#include "Game/Prelude.h"
#include "engine/core/Signal.h"
#include "framework/IService.h"

namespace Game {

/// The game's ads. The remove-ads token holds back banners and interstitials, but not rewarded videos.
class IManagerAd : public IService {
public:
    static constexpr ServiceAttribute Service{"IManagerAd"};

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Ends when the ad is over, or could not be shown.
    virtual Task<> ShowInterstitial() = 0;
    /// Whether the video was watched to the end.
    virtual Task<bool> ShowVideoReward() = 0;

    /// Shows a rewarded video and, if it was watched to the end, runs `reward` before whoever awaits the
    /// answer hears it. This task is not the screen's that offers the video: a video that was watched pays
    /// once even if that screen has gone meanwhile, as a tester's command may take it away, so `reward`
    /// reaches a screen only through a `Ref`.
    Task<bool> PayForVideo(Action reward);
};

/// Shows nothing, and grants every reward.
class NullAdManager final : public IManagerAd {
public:
    Task<bool> Initialize() override { co_return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    Task<> ShowInterstitial() override { co_return; }
    Task<bool> ShowVideoReward() override { co_return true; }
};

} // namespace Game
