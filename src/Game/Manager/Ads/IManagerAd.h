#pragma once

#include "Game/Prelude.h"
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
