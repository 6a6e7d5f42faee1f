#pragma once

#include "content/kit/Widgets.h"
#include "engine/scene/Prefab.h"

namespace content {

/// The invisible "CheatButton" over `target`, and the "CheatToolsButton" that ten taps on it bring out.
void AddCheatButtons(GameObject& screen, Spot target, Spot tools);

/// The level's figures, which only cheat mode shows.
void AddLevelStats(GameObject& hud);

/// A dotted line ahead of the hook, drawn while the hook bears a `DebugRay`.
void AddAimingLine(GameObject& hook);

Prefab CheatPopup();

} // namespace content
