/*
 * Declares the templates for pausing a level and for continuing it.
 */
#pragma once

#include "engine/scene/Prefab.h"

namespace content {

engine::Prefab PausePopup();
engine::Prefab ContinuePopup();

} // namespace content
