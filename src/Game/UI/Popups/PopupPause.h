#pragma once

#include "Game/UI/Popups/SoundTogglesPopup.h"

namespace Game {

/// Over a paused level: the sound switches, the way to the menu, and the way on once the goal is met.
class PopupPause : public SoundTogglesPopup {
public:
    Ref<Button> btnNext;
    /// Lies over `btnNext` until the goal is met.
    Ref<GameObject> nextLocked;

    PopupPause& Init(bool showBtnNext, Action onMenu, Action onNextLv);
    /// Runs once however the popup closes, and before the action of the menu or next-level button.
    IPopup& OnHideComplete(Action act);

    void OnBtnMenuPressed() { LeaveWith(_onMenu); }
    void OnBtnNextPressed() { LeaveWith(_onNextLv); }

protected:
    void HideComplete() override;

private:
    void LeaveWith(Action& action);

    Action _onMenu;
    Action _onNextLv;
    std::vector<Action> _onHideComplete;
};

} // namespace Game
