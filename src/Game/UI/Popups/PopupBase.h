#pragma once

#include "Game/Manager/IPopup.h"
#include "Game/UI/Effects/EffectPopup.h"
#include "Game/UI/UiBase.h"
#include "engine/ui/Controls.h"

namespace Game {

/// A dialog that shows once and is destroyed when it has hidden. It is inactive until `Show`, so its
/// creation hook, and with it any injection, runs only then.
///
/// While it grows or shrinks it swallows taps and acts on none: a double tap never buys twice.
class PopupBase : public UiBase, public IPopup {
public:
    enum class State { Initialized, Showing, Shown, Hiding };

    /// Optional: fills the screen behind the dialog. A tap on it hides the popup.
    Ref<Button> background;
    /// Optional: the panel that grows and shrinks.
    Ref<GameObject> popupBackground;
    EffectPopup effectPopup;
    bool playSound = true;
    /// It opens by itself, where the player may be tapping the level, so it takes no tap in its first
    /// second on screen. One opened by the player's own tap acts as soon as it has grown.
    bool opensByItself = false;
    Game::BannerState bannerState = Game::BannerState::Show;

    Game::BannerState BannerState() const override { return bannerState; }
    bool PlaySound() const override { return playSound; }
    bool IsShown() const { return _state == State::Shown; }
    /// While set, `Hide` does nothing.
    bool PreventHiding() const { return _preventHiding; }
    void SetPreventHiding(bool prevent) { _preventHiding = prevent; }

    IPopup& OnHide(Action onHide) override;
    IPopup& OnShow(Action onShow) override;
    IPopup& OnResume(Action onResume) override;

    void Show() override;
    void Resume() override;
    /// Ignored unless it `IsShown`.
    void Hide() override;
    void Dismiss() override;

protected:
    /// When it has shrunk away.
    virtual void HideComplete() { DestroyMe(); }
    void DestroyMe() const { Object().Destroy(); }
    /// Drops the actions that would answer whoever opened it, before a `Dismiss`.
    virtual void ForgetAnswers() {}

    /// Empties `actions` and runs them, in order.
    static void RunOnce(std::vector<Action>& actions);
    /// Clears `action` and runs it, if it is set.
    static void RunOnce(Action& action);

private:
    void Enter(State state);
    void GuardTaps() const;

    std::vector<Action> _onHide;
    std::vector<Action> _onShow;
    Signal<> _onResume;
    State _state = State::Initialized;
    bool _preventHiding = false;
};

/// Two dialogs with no behaviour of their own.
class PopupWait : public PopupBase {};
class PopupRank : public PopupBase {};

} // namespace Game
