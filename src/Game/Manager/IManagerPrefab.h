#pragma once

#include "Game/Configs/Enums.h"
#include "engine/render/Sprite.h"
#include "framework/IService.h"

#include <string_view>

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
struct Prefab;
} // namespace engine

namespace Game {

/// Hands out the object templates, and spawns the level's effects.
class IManagerPrefab : public IService {
public:
    static constexpr ServiceAttribute Service{"IManagerPrefab"};

    /// By the popup's class name. Throws for a blank or unknown name, as does the next.
    virtual const Prefab& GetPrefabPopup(std::string_view popupName) const = 0;
    virtual const Prefab& GetLevelPrefab(std::string_view levelName) const = 0;
    /// The root of a level that is built from a level file.
    virtual const Prefab& GetLevelGeneratePrefab() const = 0;
    /// The root of a level that is generated at run time.
    virtual const Prefab& GetLevelAutoGeneratePrefab() const = 0;
    /// Null for a tag that has no template.
    virtual const Prefab* GetLevelItem(ItemTag itemTag) const = 0;

    virtual void SpawnDynamiteExplosion(Vec2 position) = 0;
    virtual ParticleSystem& SpawnTntExplosion(Vec2 position) = 0;
    virtual Sprite GetBackground(int mapIndex) const = 0;
    virtual void SpawnMetalSpark(Vec2 position) = 0;
    virtual void SpawnSmoke(Vec2 position) = 0;
    virtual void SpawnDirt(Vec2 position) = 0;
    virtual void SpawnFlyingCharCoal(Vec2 position) = 0;
    virtual void SpawnExplosionMark(Vec2 position, int mapIndex) = 0;
    virtual void CreateShadowFrom(const SpriteRenderer& cloneFrom, GameObject& container, int mapIndex) = 0;
};

} // namespace Game
