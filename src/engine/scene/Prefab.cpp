/*
 * Turns a template into an object in the tree: an empty child is added first, then built and
 * adjusted inside `World::Construct`.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/World.h"

namespace engine {

GameObject& Instantiate(const Prefab& prefab, GameObject& parent,
                        const std::function<void(GameObject&)>& adjust) {
    GameObject& object = parent.AddChild(prefab.name);
    World::Construct(object, [&](GameObject& root) {
        prefab.build(root);
        // The default argument is an empty function, which would throw if called.
        if (adjust)
            adjust(root);
    });
    return object;
}

GameObject& Instantiate(const Prefab& prefab, Vec2 position) {
    return Instantiate(prefab, World::Current().SceneRoot(),
                       [position](GameObject& object) { object.SetPosition(position); });
}

} // namespace engine
