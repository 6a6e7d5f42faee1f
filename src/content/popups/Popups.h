#pragma once

#include "content/Prelude.h"
#include "engine/scene/Prefab.h"

#include <vector>

namespace content {

/// Every popup's template, each named after its class.
std::vector<Prefab> PopupTemplates();

/// The canvas on which they are shown.
Prefab PopupCanvasTemplate();

} // namespace content
