/*
 * Closes a paused level's popup and runs the stored callbacks in a set order.
 */
#include "Game/UI/Popups/PopupPause.h"

namespace Game {

PopupPause& PopupPause::Init(bool showBtnNext, Action onMenu, Action onNextLv) {
    btnNext->SetInteractable(showBtnNext);
    nextLocked->SetActive(!showBtnNext);
    _onMenu = std::move(onMenu);
    _onNextLv = std::move(onNextLv);
    return *this;
}

IPopup& PopupPause::OnHideComplete(Action act) {
    _onHideComplete.push_back(std::move(act));
    return *this;
}

void PopupPause::HideComplete() {
    DestroyMe();
    RunOnce(_onHideComplete);
}

void PopupPause::LeaveWith(Action& action) {
    // `HideComplete` runs the same list, and finds nothing left to repeat once it was spent here.
    RunOnce(_onHideComplete);
    Hide();
    RunOnce(action);
}

} // namespace Game
