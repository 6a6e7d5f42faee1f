#pragma once

#include "EditorComponents/ItemPrefabsData.h"
#include "Game/Configs/PrefabLists.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Game {

/// All that `IManagerPrefab` hands out.
struct AssetsPrefab {
    /// Each is named after its popup's class.
    PopupPrefabs inputPopup;
    LevelPrefabs inputLevels;
    Prefab levelGenerate;
    Prefab levelAutoGenerate;
    ItemPrefabsData itemPrefabs;

    /// Its root has a `ParticleSystem`.
    Prefab tntVfxPrefab;
    Prefab dynamiteVfxPrefab;
    /// Its root has a `FlyingCharCoal`.
    Prefab flyingCharCoal;
    Prefab sparkVfxPrefab;
    Prefab smokeVfxPrefab;
    Prefab dirtVfxPrefab;

    Sprite yellowBackground;
    Sprite brownBackground;
    Material itemShadow2DMaterialBrown;
    Material itemShadow2DMaterialYellow;
};

} // namespace Game
