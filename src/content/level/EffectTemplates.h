#pragma once

#include "Game/Manager/AssetsPrefab.h"

namespace content {

/// Fills in the blasts, the debris, the spark, the smoke and the dirt.
void AddEffectTemplates(Game::AssetsPrefab& assets);

} // namespace content
