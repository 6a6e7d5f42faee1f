#pragma once

#include "platform-services/ads/IAd.h"

#include <memory>
#include <optional>

namespace Kestrune::Internal {

/// Tries to load `ad` until that succeeds, waiting 2, 4 and so on up to 64 seconds after each failure.
/// It holds the ad, since its wrapper may be gone during a wait.
Task<bool> LoadPersistently(std::shared_ptr<IAd> ad);

/// Wraps an ad of the kind `Interface`, and loads it from its start on.
template <class Interface = IAd>
class AutoLoadAd : public Interface {
public:
    explicit AutoLoadAd(std::unique_ptr<Interface> ad) : _ad(std::move(ad)) {}

    void Initialize() override {
        _ad->Initialize();
        Load().Forget();
    }

    /// Joins the loading that is under way, if there is any.
    Task<bool> Load() override {
        if (!_loadTask || _loadTask->IsDone())
            _loadTask = LoadPersistently(_ad);
        return *_loadTask;
    }

    int AddObserver(AdObserver observer) override { return _ad->AddObserver(std::move(observer)); }
    bool RemoveObserver(int id) override { return _ad->RemoveObserver(id); }
    void DispatchEvent(const IAd::Dispatcher& dispatcher) override { _ad->DispatchEvent(dispatcher); }
    void Dispose() override { _ad->Dispose(); }

protected:
    std::shared_ptr<Interface> _ad;

private:
    std::optional<Task<bool>> _loadTask;
};

/// Also loads the next ad after every show, however that ended.
class AutoLoadFullScreenAd final : public AutoLoadAd<IFullScreenAd> {
public:
    using AutoLoadAd::AutoLoadAd;

    Task<AdOutcome> Show() override;
};

namespace AdExtensions {

std::unique_ptr<IFullScreenAd> AutoLoad(std::unique_ptr<IFullScreenAd> ad);

} // namespace AdExtensions

} // namespace Kestrune::Internal
