#include "engine/ui/Controls.h"

#include "engine/ui/Canvas.h"

namespace engine {

bool Clickable::IsInteractable() const {
    for (const GameObject* object = &Object(); object; object = object->Parent())
        if (const CanvasGroup* group = FindPart<CanvasGroup>(*object); group && !group->interactable)
            return false;
    return IsRunning();
}

void Clickable::Click() {
    onClick.Emit();
}

void BubbleClick(GameObject& object) {
    const Clickable* nearest = FindPartAbove<Clickable>(&object);
    if (!nearest)
        return;
    // A listener may add or remove components.
    std::vector<Ref<Clickable>> controls;
    for (const auto& component : nearest->Object().Components())
        if (Clickable* control = AsPart<Clickable>(*component); control && control->IsInteractable())
            controls.emplace_back(control);
    for (const Ref<Clickable>& control : controls)
        if (control)
            control->Click();
}

bool Button::IsInteractable() const {
    return _interactable && Clickable::IsInteractable();
}

ControlLook Button::Look() const {
    if (!changesLook)
        return ControlLook::Normal;
    return !_interactable ? ControlLook::Dimmed : _pressed ? ControlLook::Pressed : ControlLook::Normal;
}

void Toggle::SetOn(bool on) {
    const bool changed = on != _on;
    SetOnWithoutNotice(on);
    if (changed)
        onValueChanged.Emit(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
    _on = on;
    if (checkmark)
        checkmark->SetActive(on);
}

void Toggle::Click() {
    SetOn(!_on);
    Button::Click();
}

} // namespace engine
