#pragma once

#include "Game/Prelude.h"
#include "engine/core/Signal.h"

namespace Game {

/// What the banner does while a popup is on top.
enum class BannerState { NotChange, Hide, Show };

class IPopup {
public:
    virtual ~IPopup() = default;

    virtual Game::BannerState BannerState() const = 0;
    virtual bool PlaySound() const = 0;

    /// Runs once, as the popup begins to hide.
    virtual IPopup& OnHide(Action onHide) = 0;
    /// Runs once, as the popup begins to show.
    virtual IPopup& OnShow(Action onShow) = 0;
    /// Runs each time the popup is on top again.
    virtual IPopup& OnResume(Action onResume) = 0;

    virtual void Show() = 0;
    virtual void Resume() = 0;
    virtual void Hide() = 0;
    /// Closes it at once, whatever it is doing, and gives none of the answers it was opened for: the
    /// level that it stands for has ended under it.
    virtual void Dismiss() = 0;
};

/// The bare name of a popup's class, such as "PopupShop". It names its template and its view.
std::string PopupClassName(const std::type_info& type);

} // namespace Game
