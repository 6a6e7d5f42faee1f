#pragma once

#include "platform-services/ads/IAdBridge.h"
#include "sdk/ads/AdMediation.h"

namespace Kestrune::Internal {

/// What every format's bridge has: the kit, and the one ad unit that it asks the kit about.
class AdUnitBridge : public Tracked {
protected:
    AdUnitBridge(sdk::AdKind kind, std::string id) : _kind(kind), _id(std::move(id)) {}

    sdk::AdUnit Unit() const { return {_kind, _id}; }

    sdk::AdMediation& _kit = sdk::Get<sdk::AdMediation>();
    sdk::AdKind _kind;
    std::string _id;
};

/// A view of the mediation kit.
class ViewAdBridge : public IBannerAdBridge, public AdUnitBridge {
public:
    void Initialize(LoadCallback loadCallback) override;
    /// True from the first load on.
    bool IsLoaded() const override { return _isLoaded; }
    Vec2 Size() const override { return _size; }
    void SetVisible(bool visible) override { _kit.SetViewVisible(Unit(), visible); }
    /// Throws `std::out_of_range` for an unknown position.
    void SetPosition(AdPosition position) override;
    void SetPosition(Vec2 position) override { _kit.MoveView(Unit(), position); }
    void Dispose() override { _kit.DestroyView(Unit()); }

protected:
    using AdUnitBridge::AdUnitBridge;

private:
    bool _isLoaded = false;
    Vec2 _size{};
};

class AppLovinBannerAdBridge final : public ViewAdBridge {
public:
    AppLovinBannerAdBridge(std::string id, bool isAdaptive)
        : ViewAdBridge(sdk::AdKind::Banner, std::move(id)), _isAdaptive(isAdaptive) {}

    void Initialize(LoadCallback loadCallback) override;

private:
    bool _isAdaptive;
};

class AppLovinRectAdBridge final : public ViewAdBridge {
public:
    explicit AppLovinRectAdBridge(std::string id) : ViewAdBridge(sdk::AdKind::Rect, std::move(id)) {}
};

/// Turns the kit's events for one full-screen format into the results of the load and the show that are
/// pending. An event that finds nothing pending is ignored.
class FullScreenAdBridge : public IFullScreenAdBridge, public AdUnitBridge {
public:
    void Initialize() override;
    bool IsLoaded() const override { return _kit.IsReady(Unit()); }
    Task<AdLoadOutcome> Load() override;
    Task<AdOutcome> Show() override;
    void Dispose() override {}

protected:
    using AdUnitBridge::AdUnitBridge;

private:
    /// The kit may report a reward a little after its ad has closed.
    Task<> AwaitLateReward(Completion<AdOutcome> show);

    bool _isRewarded = false;
    Completion<AdLoadOutcome> _loadTcs;
    Completion<AdOutcome> _displayTcs;
};

template <sdk::AdKind Kind>
class FullScreenAdBridgeOf final : public FullScreenAdBridge {
public:
    explicit FullScreenAdBridgeOf(std::string id) : FullScreenAdBridge(Kind, std::move(id)) {}
};

using AppLovinAppOpenAdBridge = FullScreenAdBridgeOf<sdk::AdKind::AppOpen>;
using AppLovinInterstitialAdBridge = FullScreenAdBridgeOf<sdk::AdKind::Interstitial>;
using AppLovinRewardedInterstitialAdBridge = FullScreenAdBridgeOf<sdk::AdKind::RewardedInterstitial>;
using AppLovinRewardedAdBridge = FullScreenAdBridgeOf<sdk::AdKind::Rewarded>;

} // namespace Kestrune::Internal
