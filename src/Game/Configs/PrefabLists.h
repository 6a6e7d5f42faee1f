#pragma once

#include "Game/Prelude.h"
#include "engine/scene/Prefab.h"

#include <vector>

// The inputs of the template catalogue.
namespace Game {

struct LevelPrefabs {
    std::vector<Prefab> levelPrefabs;
};

struct PopupPrefabs {
    std::vector<Prefab> popupPrefabs;
};

} // namespace Game
