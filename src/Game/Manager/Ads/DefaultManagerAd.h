#pragma once

#include "Game/Manager/Ads/IManagerAd.h"
#include "platform-services/ads/IAdsManager.h"

#include <memory>

namespace Game {

class IGameAnalytics;
class IInventory;

/// Shows ads through the mediation service. It can be used once `Initialize` has been called.
class DefaultManagerAd final : public IManagerAd {
public:
    DefaultManagerAd(IInventory& inventory, IGameAnalytics& analytics)
        : _inventory(inventory), _analytics(analytics) {}

    /// Does not wait for the mediation service: ads are refused until that has started.
    Task<bool> Initialize() override;

    void ShowBanner() override;
    void HideBanner() override;
    Task<> ShowInterstitial() override;
    Task<bool> ShowVideoReward() override;

private:
    void SetBannerVisible(bool visible);

    IInventory& _inventory;
    IGameAnalytics& _analytics;
    std::unique_ptr<IAdsManager> _adsManager;
};

} // namespace Game
