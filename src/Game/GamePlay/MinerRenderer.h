#pragma once

#include "Game/GamePlay/AssetMinerPrefab.h"
#include "engine/scene/Prefab.h"

namespace Game {

/// The template of one skin. It builds an object that bears an `AssetMinerPrefab`.
struct AssetMinerData {
    MinerTag minerTag{};
    Prefab prefab;
};

/// Every skin, once for a canvas and once for the world.
struct AssetsMiners {
    std::vector<AssetMinerData> uis;
    std::vector<AssetMinerData> meshes;

    void Sort();
};

/// Shows one miner at a time, as a child of its object.
class MinerRenderer : public Component {
public:
    /// Empty until one is spawned.
    Ref<AssetMinerPrefab> miner;
    /// A resource, which outlives every scene.
    const AssetsMiners* assetsMiners = nullptr;

    /// Throws for a skin without a template.
    void SpawnMiner(MinerTag tag);
    void SpawnFirstMiner() { SpawnMiner(MinerTag::Classic); }

    /// For looking through the skins; it wraps around.
    void TestNewCharacter(int step);
    void TestNextCharacter() { TestNewCharacter(1); }
    void TestPrevCharacter() { TestNewCharacter(-1); }

    /// Null if there is none.
    virtual const Prefab* FindPrefabByTag(MinerTag tag) const = 0;
};

class MinerRendererMesh final : public MinerRenderer {
public:
    const Prefab* FindPrefabByTag(MinerTag tag) const override;
};

class MinerRendererUI final : public MinerRenderer {
public:
    const Prefab* FindPrefabByTag(MinerTag tag) const override;
};

struct AnimConfig {
    CharSpineAnimName animName{};
    bool looping = false;
    /// Seconds until the next entry.
    float time = 0;
};

/// What the miner on the menu does, in order.
struct AnimMinerConfig {
    std::vector<AnimConfig> listData;

    std::vector<AnimConfig> GetListData() const { return listData; }
};

} // namespace Game
