/*
 * Declares the templates for settings, language, about and instruction popups.
 */
#pragma once

#include "content/Prelude.h"
#include "engine/scene/Prefab.h"

namespace content {

Prefab SettingsPopup();
Prefab LanguagePopup();
Prefab AboutPopup();
Prefab InstructionPopup();

} // namespace content
