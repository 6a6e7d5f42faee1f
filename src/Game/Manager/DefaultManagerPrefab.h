/*
 * Declares the store of prefabs and sprites that popups, levels and effects are built from. It
 * owns the assets given to it; lookups by name go through maps, while the other getters read the
 * assets directly.
 */
#pragma once

#include "Game/Manager/AssetsPrefab.h"
#include "Game/Manager/IManagerPrefab.h"

#include <map>

namespace Game {

class DefaultManagerPrefab final : public IManagerPrefab {
public:
    explicit DefaultManagerPrefab(AssetsPrefab assets) : _assets(std::move(assets)) {}

    Task<bool> Initialize() override;
    void Destroy() override;
    /// Makes whole-level templates known to `GetLevelPrefab`. The game plays level files instead.
    void RegisterLevels();

    const Prefab& GetPrefabPopup(std::string_view popupName) const override;
    const Prefab& GetLevelPrefab(std::string_view levelName) const override;
    // This reference and the next point into the assets, which Destroy resets, so they must not be
    // kept beyond it.
    const Prefab& GetLevelGeneratePrefab() const override { return _assets.levelGenerate; }
    const Prefab& GetLevelAutoGeneratePrefab() const override { return _assets.levelAutoGenerate; }
    // Gives a pointer, unlike the lookups by name, which throw for an unknown one.
    const Prefab* GetLevelItem(ItemTag itemTag) const override { return _assets.itemPrefabs.Find(itemTag); }

    void SpawnDynamiteExplosion(Vec2 position) override;
    ParticleSystem& SpawnTntExplosion(Vec2 position) override;
    Sprite GetBackground(int mapIndex) const override;
    void SpawnMetalSpark(Vec2 position) override;
    void SpawnSmoke(Vec2 position) override;
    void SpawnDirt(Vec2 position) override;
    void SpawnFlyingCharCoal(Vec2 position) override;
    /// Blasts leave no mark on these maps.
    void SpawnExplosionMark(Vec2 /*position*/, int /*mapIndex*/) override {}
    void CreateShadowFrom(const SpriteRenderer& cloneFrom, GameObject& container, int mapIndex) override;

    // Even indexes, 0 included, are yellow and odd ones brown. Background and item shadow both ask
    // here, so they match.
    static bool IsMapYellow(int mapIndex) { return mapIndex % 2 == 0; }

private:
    AssetsPrefab _assets;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Prefab, std::less<>> _popups;
    // Empty until RegisterLevels runs; before that GetLevelPrefab throws for every name.
    std::map<std::string, Prefab, std::less<>> _levels;
};

} // namespace Game
