#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

namespace engine {

/// An object template: a name, and a function that builds and wires an object of that name.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

/// Builds the template as a child of `parent`, then runs the creation hooks of all that is active.
/// `adjust` may change the finished object (place it, set a field) before those hooks.
GameObject& Instantiate(const Prefab& prefab, GameObject& parent,
                        const std::function<void(GameObject&)>& adjust = {});

/// The same, directly in the active scene, at a position in the world.
GameObject& Instantiate(const Prefab& prefab, Vec2 position = {});

} // namespace engine
