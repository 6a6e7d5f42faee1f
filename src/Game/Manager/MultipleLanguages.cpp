/*
 * Waits for the language service, then registers the component with it and sets the label's text
 * for the first time.
 */
#include "Game/Manager/MultipleLanguages.h"

#include "engine/ui/Label.h"

namespace Game {

void MultipleLanguages::UpdateText() {
    if (const Ref<Label> label = Object().Get<Label>(); label && _mgLanguages)
        label->SetText(_mgLanguages->GetText(mulTextCode));
}

void MultipleLanguages::OnStart() {
    StartRoutine(Register());
}

void MultipleLanguages::OnDestroy() {
    // Still null if the object goes before `Register` has resolved the service.
    if (_mgLanguages)
        _mgLanguages->Remove(*this);
}

Routine MultipleLanguages::Register() {
    co_await WaitUntil([] { return ServiceLocator::Instance().Has<IManagerLanguages>(); });
    ResolveInjection(*this);
    _mgLanguages->Add(*this);
    UpdateText();
}

} // namespace Game
