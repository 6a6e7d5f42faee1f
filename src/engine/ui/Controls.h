#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

enum class ControlLook { Normal, Pressed, Dimmed };

/// Makes an object's rectangle tappable. A press and a release on it are a click. A click on a tap-catching
/// graphic that is no `Clickable` goes to the nearest ancestor that is.
class Clickable : public WidgetPart<WidgetRole::Clickable> {
public:
    Signal<> onClick;
    /// Clicks on the press already, for a control where timing is the game.
    bool clicksOnPress = false;

    /// Whether it would act on a click: it is running, and no canvas group above forbids it.
    virtual bool IsInteractable() const;
    /// What the pointer calls. Each `Clickable` of the object gets the click.
    virtual void Click();
    virtual void SetPressed(bool /*pressed*/) {}
    virtual ControlLook Look() const { return ControlLook::Normal; }
};

/// Hands a click to the nearest `Clickable` on `object` or above it.
void BubbleClick(GameObject& object);

/// All that is drawn on and below its object darkens and sinks a little while it is pressed, and is
/// dimmed while it is not interactable.
class Button : public Clickable {
public:
    /// Off for a backdrop or another area that should not react visibly.
    bool changesLook = true;

    bool IsInteractable() const override;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetPressed(bool pressed) override { _pressed = pressed; }
    ControlLook Look() const override;

private:
    bool _interactable = true;
    bool _pressed = false;
};

class Toggle : public Button {
public:
    Signal<bool> onValueChanged;
    /// Active exactly while the toggle is on.
    Ref<GameObject> checkmark;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);
    void Click() override;

protected:
    void OnCreate() override { SetOnWithoutNotice(_on); }

private:
    bool _on = false;
};

} // namespace engine
