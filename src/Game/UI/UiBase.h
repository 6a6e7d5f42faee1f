#pragma once

#include "Game/Configs/Enums.h"
#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// The controller of a scene or a popup.
class UiBase : public Component {
public:
    UiCategory uiCategory = UiCategory::Scene;
    UiName uiName{};

    UiCategory GetCategory() const { return uiCategory; }
    UiName GetUIName() const { return uiName; }
};

} // namespace Game
