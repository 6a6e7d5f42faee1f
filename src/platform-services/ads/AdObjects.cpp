/*
 * Guards the ad bridges with state, so that loading, showing and placing wait until `Initialize`
 * has run. Banners combine the count of show requests with the load state, and bring the view up
 * to date whenever one of them changes. Full-screen ads answer a request that comes too early with
 * an outcome of their own, and pass load results on to their observers.
 */
#include "platform-services/ads/AdObjects.h"

#include "engine/core/EnumNames.h"

#include <fmt/core.h>

namespace Kestrune::Internal {

BaseBannerAd::BaseBannerAd(IServiceLocator& serviceLocator, std::unique_ptr<IBannerAdBridge> bridge)
    : _bridge(std::move(bridge)) {
    serviceLocator.ResolveInjection(*this);
}

void BaseBannerAd::SetVisible(bool visible) {
    // Show, show, hide leaves 1, so the banner stays visible. A hide at 0 gives -1, and it then
    // takes two shows to bring the banner up.
    _counter += visible ? 1 : -1;
    UpdateVisibility();
}

void BaseBannerAd::Initialize() {
    _bridge->Initialize([this](const AdLoadOutcome& outcome) { OnLoad(outcome); });
    _initialized = true;
    // Applies the requests made before this point, which were counted but not passed to the
    // bridge.
    UpdateVisibility();
}

void BaseBannerAd::OnLoad(const AdLoadOutcome& outcome) {
    if (!outcome.ok)
        return DispatchTo(&AdObserver::OnFailedToLoad, outcome.message);
    DispatchTo(&AdObserver::OnLoaded);
    // The view is placed here as well as after a change of visibility, because loading and showing
    // may come in either order and `UpdatePosition` needs both.
    UpdatePosition();
}

void BaseBannerAd::UpdateVisibility() {
    if (!_initialized)
        return;
    _bridge->SetVisible(IsVisible());
    UpdatePosition();
}

void BaseBannerAd::UpdatePosition() {
    if (_initialized && IsLoaded() && IsVisible())
        _bridge->SetPosition(RelativePosition());
}

BaseFullScreenAd::BaseFullScreenAd(IServiceLocator& serviceLocator,
                                   std::unique_ptr<IFullScreenAdBridge> bridge)
    : _bridge(std::move(bridge)) {
    // Fills `_logManager`, which `Load` and `Show` use without a check.
    serviceLocator.ResolveInjection(*this);
}

void BaseFullScreenAd::Initialize() {
    _bridge->Initialize();
    _initialized = true;
}

Task<bool> BaseFullScreenAd::Load() {
    // Observers are not told of this refusal; they hear only of loads that the bridge tried.
    if (!_initialized)
        co_return false;
    const AdLoadOutcome outcome = co_await _bridge->Load();
    if (outcome.ok) {
        DispatchTo(&AdObserver::OnLoaded);
    } else {
        _logManager->Log("message=" + outcome.message);
        DispatchTo(&AdObserver::OnFailedToLoad, outcome.message);
    }
    co_return outcome.ok;
}

// Wraps `ShowInternal` so that refusals are logged in the same way as outcomes from the bridge.
Task<AdOutcome> BaseFullScreenAd::Show() {
    const AdOutcome outcome = co_await ShowInternal();
    _logManager->Log(fmt::format("result={0} message={1}", NameOf(outcome.result), outcome.message));
    co_return outcome;
}

Task<AdOutcome> BaseFullScreenAd::ShowInternal() {
    if (!_initialized)
        co_return AdOutcome{AdResult::NotInitialized, NoAds};
    // Comes after the check above, so the bridge is not asked about an ad before it is
    // initialized.
    if (!IsLoaded())
        co_return AdOutcome{AdResult::NotLoaded, NoAds};
    co_return co_await _bridge->Show();
}

} // namespace Kestrune::Internal
