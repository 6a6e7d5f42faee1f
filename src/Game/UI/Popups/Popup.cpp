/*
 * Ties a new popup to sound, banner and analytics by registering actions on it, so nothing is
 * played or reported until the popup runs them.
 */
#include "Game/UI/Popups/Popup.h"

#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/IManagerSound.h"

namespace Game::Popup {
namespace {

void AttachSound(IPopup& popup) {
    if (popup.PlaySound())
        popup.OnShow([&sound = Resolve<IManagerSound>()] { sound.PlaySfx(AudioFileName::Popup); });
}

void AttachBanner(IPopup& popup) {
    const BannerState state = popup.BannerState();
    if (state == BannerState::NotChange)
        return;
    // One action serves both show and resume, so the popup's banner rule is applied again whenever
    // it is resumed.
    const Action apply = [&ads = Resolve<IManagerAd>(), state] {
        state == BannerState::Show ? ads.ShowBanner() : ads.HideBanner();
    };
    popup.OnShow(apply).OnResume(apply);
}

void AttachTracking(IPopup& popup) {
    IGameAnalytics& analytics = Resolve<IGameAnalytics>();
    // Gives the popup's dynamic type, not IPopup, and each action keeps its own copy.
    const std::string view = PopupClassName(typeid(popup));
    popup.OnShow([&analytics, view] { analytics.OnViewShow(view); });
    popup.OnHide([&analytics, view] { analytics.OnViewHide(view); });
}

} // namespace

void detail::AttachReactions(IPopup& popup) {
    AttachSound(popup);
    AttachBanner(popup);
    AttachTracking(popup);
}

} // namespace Game::Popup
