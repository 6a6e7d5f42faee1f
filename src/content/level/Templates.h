#pragma once

#include "Game/Manager/AssetsPrefab.h"

namespace content {

/// The catalogue that the start-up hands to the template service.
Game::AssetsPrefab TemplateCatalogue();

/// Registers the shipped levels and the generator's design tables as resources.
void RegisterLevelData();

/// An object with a `GenerateLevelHandle`, for the level maker.
Game::Prefab BatchGeneratorTemplate();

} // namespace content
