#pragma once

#include "Game/GamePlay/LevelPart.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/LevelFile.h"

namespace engine {
class Animator;
}

namespace Game {

/// The claw at the rope's end. It reports what it touches, and holds what is picked up.
class Hook final : public LevelPart {
public:
    /// The triggers of `hookAnimator`.
    static constexpr const char* Close = "close";
    static constexpr const char* Open = "open";

    Ref<Animator> hookAnimator;
    Ref<Collider> hookCollider;
    /// Where the sparks fly when it closes.
    Ref<GameObject> spikePosition;

    void SetHookPosition(Vec2 hookPosition) { Object().SetPosition(hookPosition); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    Vec2 Center() const;
    /// Away from the miner.
    Vec2 Direction() const { return -Object().Up(); }

protected:
    void OnCreate() override;

private:
    void OnTriggerEnter(Collider& other);
    void OnNotify(Notify notify);
    void OnCharacterStateChanged(CharacterState state);

    Inject<IManagerPrefab> _managerPrefab;
    float _radius = 0;
};

/// An edge of the screen, at which a throw turns back.
class Bound final : public Component, public ITag {
public:
    ItemTag GetItemTag() const override { return ItemTag::Bound; }
};

/// A mark that testers put on the hook.
class DebugRay final : public Component {};

} // namespace Game
