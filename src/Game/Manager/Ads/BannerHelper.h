#pragma once

#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IGeneralEvents.h"
#include "engine/scene/Component.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// Shows or hides the banner for its screen, and again whenever the last popup has closed.
class BannerHelper final : public Component {
public:
    bool showBanner = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply();

    Inject<IGeneralEvents> _generalEvents;
    Inject<IManagerAd> _managerAd;
};

} // namespace Game
