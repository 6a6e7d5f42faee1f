#pragma once

#include "framework/LogManager.h"
#include "framework/ServiceLocator.h"
#include "platform-services/ads/IAdBridge.h"

#include <optional>

namespace Kestrune::Internal {

constexpr const char* NoAds = "No ads";

/// Counts the requests to show a banner or rectangle, and places its view.
class BaseBannerAd : public ObserverManager<AdObserver, IBannerAd> {
public:
    BaseBannerAd(IServiceLocator& serviceLocator, std::unique_ptr<IBannerAdBridge> bridge);

    bool IsVisible() const override { return _counter > 0; }
    /// Adds one to the count or takes one away, also below 0.
    void SetVisible(bool visible) override;
    void Initialize() override;
    /// The view loads by itself, so this only tells whether there is one.
    Task<bool> Load() override { co_return _initialized; }
    void Dispose() override { _bridge->Dispose(); }

    virtual bool IsLoaded() const { return _bridge->IsLoaded(); }
    virtual AdPosition RelativePosition() const { return _relativePosition.value_or(AdPosition::Bottom); }

private:
    void OnLoad(const AdLoadOutcome& outcome);
    void UpdateVisibility();
    void UpdatePosition();

    std::unique_ptr<IBannerAdBridge> _bridge;
    bool _initialized = false;
    int _counter = 0;
    std::optional<AdPosition> _relativePosition;
};

/// Loads and shows one ad at a time, when it is asked to.
class BaseFullScreenAd : public ObserverManager<AdObserver, IFullScreenAd> {
public:
    BaseFullScreenAd(IServiceLocator& serviceLocator, std::unique_ptr<IFullScreenAdBridge> bridge);

    Task<AdOutcome> Show() override;
    void Initialize() override;
    Task<bool> Load() override;
    void Dispose() override { _bridge->Dispose(); }

    virtual bool IsLoaded() const { return _bridge->IsLoaded(); }

private:
    Task<AdOutcome> ShowInternal();

    Inject<ILogManager> _logManager;
    std::unique_ptr<IFullScreenAdBridge> _bridge;
    bool _initialized = false;
};

/// Stands for a format without an ad unit.
template <class Interface>
class NullAd : public ObserverManager<AdObserver, Interface> {
public:
    void Initialize() override {}
    Task<bool> Load() override { co_return false; }
    void Dispose() override {}
};

class NullBannerAd final : public NullAd<IBannerAd> {
public:
    bool IsVisible() const override { return _visible; }
    void SetVisible(bool visible) override { _visible = visible; }

private:
    bool _visible = false;
};

class NullFullScreenAd final : public NullAd<IFullScreenAd> {
public:
    Task<AdOutcome> Show() override { co_return AdOutcome{AdResult::NotConfigured, NoAds}; }
};

} // namespace Kestrune::Internal
