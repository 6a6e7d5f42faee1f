#pragma once

#include "Game/GamePlay/ItemObserver.h"
#include "Game/Manager/IGenLevelManager.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/Scene.h"
#include "framework/ServiceLocator.h"

#include <span>

namespace Game {

class ItemBase;
struct ItemData;
struct ItemDataLevel;

/// The root of a designed level: it spawns a level file's items, and leaves a bone for each mouse that
/// blows up. It stands on the rope's pivot, so that fitting it to the screen changes no angle.
class LevelItemSpawn final : public Component, public IItemRegister {
public:
    /// How far a bone is kept from a side that its mouse had passed.
    float offset = 0.2f;
    /// How far a bone is kept from the pivot: the resting hook must not reach it.
    float clearance = 1.8f;

    /// Replaces whatever it holds. Does nothing for null.
    void Initialized(const ItemDataLevel* data);
    /// At a point in the world.
    void SpawnItem(ItemTag tag, float x, float y);
    /// What it has spawned and still exists, on the map or on the hook.
    const std::vector<Ref<IItem>>& Items() const { return _items; }

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnDestroy() override;

private:
    void ClearMap();
    /// Places them as seen from the miner, and gives the worth of the good ones.
    int SpawnItems(std::span<const ItemData> items, Vec2 miner);
    /// Empty for a tag without a template.
    Ref<ItemBase> Create(ItemTag tag);
    void Announce(const Ref<ItemBase>& item);
    void OnItemExploded(ItemTag tag, Vec2 position);

    Inject<IDatabaseManager> _database;
    Inject<IManagerPrefab> _managerPrefab;
    Inject<IGenLevelManager> _genLevelManager;
    std::vector<Ref<IItem>> _items;
    float _boundLeft = 0;
    float _boundRight = 0;
};

} // namespace Game
