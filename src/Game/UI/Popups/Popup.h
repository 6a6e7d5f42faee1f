#pragma once

#include "Game/Manager/IPopupManager.h"
#include "framework/ServiceLocator.h"

/// How screens open popups: `Popup::Create<PopupConfirm>().ShowClaim(InventoryToken::Gold, 10)`.
/// What is returned is good for this frame; hold a `Ref` to keep it longer.
namespace Game::Popup {

namespace detail {
void AttachReactions(IPopup& popup);
}

/// A new popup, not yet shown, that will play its sound, apply its banner rule and report its view.
template <std::derived_from<IPopup> T>
T& Create() {
    T& popup = Resolve<IPopupManager>().InstantiatePopup<T>();
    detail::AttachReactions(popup);
    return popup;
}

/// The lowest open `T`; or else a new one, without the reactions that `Create` gives.
template <std::derived_from<IPopup> T>
T& Get() {
    return Resolve<IPopupManager>().Get<T>();
}

template <std::derived_from<IPopup> T>
bool IsExist() {
    return Resolve<IPopupManager>().IsExist<T>();
}

inline int GetStackCount() {
    return Resolve<IPopupManager>().GetStackCount();
}

} // namespace Game::Popup
