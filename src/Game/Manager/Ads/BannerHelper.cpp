/*
 * Applies `showBanner` when the component is created and at each `SceneResume` event.
 */
#include "Game/Manager/Ads/BannerHelper.h"

namespace Game {

void BannerHelper::OnCreate() {
    // Comes first, as the lines below use the injected services.
    ResolveInjection(*this);
    _generalEvents->AddListener(EventId::SceneResume, *this, &BannerHelper::Apply);
    Apply();
}

void BannerHelper::OnDestroy() {
    // Undoes the registration of `OnCreate`, so that no event reaches a destroyed component.
    _generalEvents->RemoveListener(EventId::SceneResume, *this, &BannerHelper::Apply);
}

void BannerHelper::Apply() {
    if (showBanner)
        _managerAd->ShowBanner();
    else
        _managerAd->HideBanner();
}

} // namespace Game
