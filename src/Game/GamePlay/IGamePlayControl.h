#pragma once

#include "Game/Prelude.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <span>

namespace engine {
class GameObject;
}

namespace Game {

class IItem;

/// The rules of a throw. It is told what happens, and ignores whatever does not fit the miner's state.
class IGamePlayControl {
public:
    virtual ~IGamePlayControl() = default;

    virtual void ThrowRope() = 0;
    /// The hook touched an item or an edge.
    virtual void CollisionWithItem(GameObject& body) = 0;
    virtual void OnPullCompleted() = 0;
    virtual void ThrowDynamite() = 0;
    /// The stick has reached the hook.
    virtual void OnThrowDynamiteCompleted() = 0;

    /// The weight that is taken off a pull.
    virtual float GetCurrentStrength() const = 0;
    virtual void GotStrengthBooster() = 0;
    virtual void GotADynamite() = 0;
    virtual Ref<IItem> GetItemIsBeingPickingUp() const = 0;
    virtual void AddMoreTime() = 0;

    /// The level ends early once none of the tracked items is left.
    virtual void KeepTrackItems(std::span<const Ref<IItem>> items) = 0;
    virtual void KeepTrackItems(Ref<IItem> item) = 0;
    virtual void ClearTrackItem() = 0;

    /// Lights the fuse of every item that the circle touches.
    virtual void SphereCastExplode(Vec2 position, float radius) = 0;
};

} // namespace Game
