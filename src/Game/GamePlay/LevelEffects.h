#pragma once

#include "Game/GamePlay/LevelPart.h"
#include "Game/Manager/LevelFile.h"
#include "engine/animation/Tween.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

struct ShakeData {
    float duration = 0.4f;
    /// From peak to peak, in world units.
    float magnitude = 0.2f;
    /// Of the noise, for each axis.
    Vec2 frequency{70, 12};
};

class CameraShaking final : public LevelPart {
public:
    Ref<GameObject> cameraTransform;
    ShakeData shakeData;

    /// Starts over if the camera is shaking already.
    void Shake();

protected:
    void OnCreate() override;

private:
    Routine Shaking();

    Vec2 _startPosition{};
    RoutineHandle _shake;
};

/// Destroys its object once the particles have played.
class AutoDestroyedParticle final : public Component {
public:
    Ref<ParticleSystem> particle;

protected:
    void Update() override;
};

/// Destroys its object as soon as it starts.
class DestroyNow final : public Component {
protected:
    void OnStart() override { Object().Destroy(); }
};

/// A piece of debris.
class FlyingCharCoal final : public Component {
public:
    /// The least and the greatest distance from the middle of the screen at which it lands.
    Vec2 forceRange{1, 5};
    float duration = 1;

    void StartExplosion();

private:
    Sequence _sequence;
};

/// Tags an explosion's effect.
class VfxExplosive : public Component, public ITag {
public:
    ItemTag itemTag = ItemTag::Unknown;

    ItemTag GetItemTag() const override { return itemTag; }
};

/// A blast area: the collider on its object grows for a moment, and lights the fuse of what it touches.
class ObjExplosive final : public VfxExplosive {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnTriggerEnter(Collider& other);
};

} // namespace Game
