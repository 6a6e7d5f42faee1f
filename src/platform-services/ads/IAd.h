/*
 * Gives all formats the same loading and observing, and lets them differ in display: a banner is
 * switched on and off, a full-screen ad is shown once per call and ends with an outcome.
 */
#pragma once

#include "engine/core/Task.h"
#include "framework/ObserverManager.h"
#include "platform-services/ads/AdTypes.h"

namespace Kestrune::Internal {

// Either function may be empty, so test it before calling.
struct AdObserver {
    std::function<void()> OnLoaded;
    std::function<void(const std::string& message)> OnFailedToLoad;
};

/// One format of one ad unit.
class IAd : public IObserverManager<AdObserver> {
public:
    virtual void Initialize() = 0;
    virtual Task<bool> Load() = 0;
    virtual void Dispose() = 0;
};

class IBannerAd : public IAd {
public:
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IFullScreenAd : public IAd {
public:
    virtual Task<AdOutcome> Show() = 0;
};

} // namespace Kestrune::Internal
