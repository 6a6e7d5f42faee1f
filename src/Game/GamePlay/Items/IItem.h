#pragma once

#include "Game/Manager/LevelFile.h"
#include "engine/core/Signal.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

/// Something that the hook can grab.
class IItem {
public:
    virtual ~IItem() = default;

    virtual bool IsDrawShadow() const = 0;
    /// The hook has closed on it.
    virtual void PickUp() = 0;
    /// It has reached the miner.
    virtual void Took() = 0;
    /// Blows it up after `delay` seconds, or at once if that is not above 0.
    virtual void ItemExplosive(float delay) = 0;
    virtual float GetWeight() = 0;
    virtual int GetValue() const = 0;
    virtual Vec2 GetPosition() const = 0;
    virtual void MoveToHook() = 0;
    virtual SpriteRenderer& GetSpriteRenderer() const = 0;

    /// Raised when a blast has finished it off.
    Signal<> onBlownUp;
};

/// Converts an item from and to its entry in a level file. `origin` is where the miner is.
class IItemData {
public:
    virtual ~IItemData() = default;

    /// With null, the item stays where it was put.
    virtual void SetItemData(Vec2 origin, const ItemData* data) = 0;
    virtual ItemData GetItemData(Vec2 origin) const = 0;
};

} // namespace Game
