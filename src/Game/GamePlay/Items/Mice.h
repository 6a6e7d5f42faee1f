#pragma once

#include "Game/GamePlay/Items/ItemBase.h"

namespace engine {
class Animator;
}

namespace Game {

/// Walks to and fro between its root and its target. Only the body moves; a root that is mirrored makes
/// it set off to the left.
class Mouse : public ItemBase {
public:
    /// The boolean of `animator`.
    static constexpr const char* Move = "move";

    Ref<Animator> animator;
    /// The body, on a child of the root.
    Ref<SpriteRenderer> mouse;
    /// Marks the far end of the walk, and is hidden in play.
    Ref<SpriteRenderer> target;
    /// In the level's own units, so that a walk takes as long on any screen.
    float speed = 0.8f;
    /// Seconds of rest at each end.
    float maxDelay = 0.5f;

    /// The ends of the walk, as points in the world.
    void SetPositionMove(Vec2 start, Vec2 end);
    /// Keeps a point between the level's sides.
    Vec2 HandlePosition(float x, float y) const;
    void SetTargetPosition(float x, float y);
    void GoBack(GameObject& body);

    void PickUp() override;
    Vec2 GetPosition() const override;
    SpriteRenderer& GetSpriteRenderer() const override;
    void SetSortingOrder(int order) override;
    /// Also starts the walk.
    void SetItemData(Vec2 origin, const ItemData* data) override;
    ItemData GetItemData(Vec2 origin) const override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Walk();
    /// How far right of the root a point of the world lies, in the level's own units.
    float OffsetOf(Vec2 point) const;
    float Facing() const { return Object().LocalScale().x < 0 ? -1 : 1; }

    float _left = 0;
    float _right = 0;
    float _direction = 1;
    float _delay = 0;
    bool _canMove = false;
    bool _paused = false;
};

class MouseWithDiamond final : public Mouse {
public:
    int valueWithBooster = 0;

    int GetValue() const override;
};

/// Blows up like a barrel, with a smaller blast.
class MouseWithTnt final : public Mouse {
public:
    Ref<GameObject> imgNormal;
    Ref<GameObject> imgExplosive;
    float explodeRadius = 0.5f;

    void Explosive();

    void PickUp() override;
    void ItemExplosive(float delay) override;
};

} // namespace Game
