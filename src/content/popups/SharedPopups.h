/*
 * Declares the templates for the confirmation dialog and quick notice.
 */
#pragma once

#include "engine/scene/Prefab.h"

namespace content {

engine::Prefab ConfirmPopup();
engine::Prefab QuickNotifyPopup();

} // namespace content
