#pragma once

#include "Game/GamePlay/ItemObserver.h"
#include "Game/GamePlay/Items/IItem.h"
#include "Game/GamePlay/LevelPart.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/Saves/IDatabaseManager.h"

namespace Game {

/// What all items share. A kind that has injected members of its own resolves them itself.
class ItemBase : public LevelPart, public IItem, public ITag, public IItemData, public IItemRegister {
public:
    /// `Unknown` for none.
    AudioFileName pickupAudio = AudioFileName::Unknown;
    AudioFileName tookAudio = AudioFileName::Unknown;
    ItemTag itemTag{};
    float weight = 0;
    int value = 1;
    /// Shown once it is grabbed.
    std::vector<Ref<GameObject>> animPickup;
    Ref<Collider> itemCollider;
    bool drawShadow = true;

    bool IsDrawShadow() const override { return drawShadow; }
    ItemTag GetItemTag() const override { return itemTag; }
    float GetWeight() override { return weight; }
    int GetValue() const override { return value; }
    Vec2 GetPosition() const override { return Object().Position(); }
    Ref<Collider> GetCollider() const { return itemCollider; }
    /// How far from the hook its middle hangs.
    virtual float GetRadius() const;
    virtual void SetSortingOrder(int /*order*/) {}

    void PickUp() override;
    void MoveToHook() override;
    void Took() override;
    void ItemExplosive(float delay) override;

    void SetItemData(Vec2 origin, const ItemData* data) override;
    ItemData GetItemData(Vec2 origin) const override;

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnDestroy() override;

    /// Whether that booster is active in this level.
    bool Has(bool PersistentGameData::* booster) const;
    /// The blast of a barrel, with `radius` in the level's own units. Only the first call blasts, and
    /// returns true.
    bool Detonate(float radius);
    void ReportExplosion();
    /// Takes an item that has blown up out of the level.
    void Vanish();

    Inject<IDatabaseManager> _database;

private:
    void OnExplosive();
    void Play(AudioFileName sound);
    void Retire();

    Inject<IManagerSound> _managerSound;
    Inject<IManagerPrefab> _managerPrefab;
    bool _detonated = false;
};

} // namespace Game
