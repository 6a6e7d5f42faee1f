#pragma once

#include "Game/Manager/IManagerLanguages.h"
#include "engine/scene/Component.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// Keeps the label on its object in the current language. During the start-up the label keeps the text
/// of its template until the language service exists.
class MultipleLanguages final : public Component {
public:
    explicit MultipleLanguages(MulTextCode code = {}) : mulTextCode(code) {}

    MulTextCode mulTextCode;

    void UpdateText();

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Register();

    Inject<IManagerLanguages> _mgLanguages;
};

} // namespace Game
