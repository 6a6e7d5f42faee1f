/*
 * Drives a popup through its states, each change going through Enter so that the canvas group's
 * interactability follows. Show and hide actions are used up as they run, while resume actions
 * stay connected for every Resume.
 */
#include "Game/UI/Popups/PopupBase.h"

#include "Game/UI/Popups/TapGuard.h"
#include "engine/ui/Canvas.h"

namespace Game {

IPopup& PopupBase::OnHide(Action onHide) {
    _onHide.push_back(std::move(onHide));
    return *this;
}

IPopup& PopupBase::OnShow(Action onShow) {
    _onShow.push_back(std::move(onShow));
    return *this;
}

IPopup& PopupBase::OnResume(Action onResume) {
    _onResume.Connect(std::move(onResume));
    return *this;
}

void PopupBase::Show() {
    if (_state != State::Initialized)
        return;
    // The state changes before the actions run, so a Show called from one of them returns at once.
    Enter(State::Showing);
    RunOnce(_onShow);
    if (opensByItself)
        GuardTaps();
    Object().SetActive(true);
    if (background)
        background->onClick.Connect(*this, &PopupBase::Hide);
    effectPopup.Show(popupBackground, [this] { Enter(State::Shown); });
}

void PopupBase::Resume() {
    _onResume.Emit();
}

void PopupBase::Hide() {
    if (_preventHiding || _state != State::Shown)
        return;
    Enter(State::Hiding);
    // Even if an action fails, the popup must not stay to swallow every tap.
    const ScopeExit shrink([this] { effectPopup.Hide(popupBackground, [this] { HideComplete(); }); });
    RunOnce(_onHide);
}

void PopupBase::Dismiss() {
    if (_state == State::Initialized || _state == State::Hiding)
        return;
    ForgetAnswers();
    Enter(State::Hiding);
    // Set up before the actions run, so that the object is destroyed even if one of them throws.
    const ScopeExit destroy([this] { DestroyMe(); });
    RunOnce(_onHide);
}

void PopupBase::RunOnce(std::vector<Action>& actions) {
    // The list is emptied first: an action added during the run waits in the new list and is not
    // part of this pass.
    for (Action& action : std::exchange(actions, {}))
        RunOnce(action);
}

void PopupBase::RunOnce(Action& action) {
    // The local keeps the action alive while it runs, even if it replaces or clears its own slot.
    if (const Action taken = std::exchange(action, nullptr))
        taken();
}

/// The backdrop is held too: a tap on it hides the popup, which for some is a choice.
void PopupBase::GuardTaps() const {
    if (background)
        background->Object().Add<TapGuard>();
    if (popupBackground)
        popupBackground->Add<TapGuard>();
}

void PopupBase::Enter(State state) {
    _state = state;
    const Ref<CanvasGroup> group = Object().Get<CanvasGroup>();
    (group ? *group : Object().Add<CanvasGroup>()).interactable = IsShown();
}

} // namespace Game
