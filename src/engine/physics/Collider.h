#pragma once

#include "engine/scene/GameObject.h"

#include <optional>
#include <vector>

namespace engine {

/// Marks the object that the colliders on and below it belong to.
class Body : public Component {};

/// A trigger shape that follows its object. Nothing is ever pushed; queries find it while it is running.
class Collider : public Component {
public:
    /// A box with rounded corners, in the world: a circle has no extents, a box no radius.
    struct Shape {
        Vec2 center{};
        Vec2 extents{};
        float radius = 0;
        float degrees = 0;
    };

    /// From the object's origin, in its own space.
    Vec2 offset{};
    /// Raised in a physics step for each collider that has come to touch this one, oldest collider first.
    /// Only colliders with a listener are tested. A listener may disable, move, destroy and spawn.
    Signal<Collider&> onTriggerEnter;

    /// The nearest `Body` on or above its object.
    Ref<Body> AttachedBody() const { return Object().GetInParents<Body>(); }
    /// The upright box around it in the world, also while it is disabled.
    Rect Bounds() const;
    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Triggers;

    std::vector<Ref<Collider>> _touching;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float localRadius = 0.5f) : radius(localRadius) {}

    float radius;

    Shape WorldShape() const override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 localSize = {1, 1}) : size(localSize) {}

    Vec2 size;

    Shape WorldShape() const override;
};

} // namespace engine
