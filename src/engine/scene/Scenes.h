#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

/// The active scene, and the scenes that can be loaded by name.
namespace engine::Scenes {

/// `build` is given the scene's root, an object that bears the scene's name.
void Register(std::string name, std::function<void(GameObject& root)> build);
bool IsRegistered(std::string_view name);

/// At the end of the frame: destroys the active scene; builds the new one; runs its creation hooks;
/// lays it out; resumes whoever awaits the load; runs the start hooks. Fails for an unknown name.
Task<> Load(std::string name);

const std::string& ActiveName();
GameObject& Root();
/// The parent of the objects that survive loads.
GameObject& PersistentRoot();

/// An empty object in the active scene.
GameObject& CreateObject(std::string name);

/// The first active object of that name, in the scene or among the survivors; null if there is none.
GameObject* Find(std::string_view name);

/// The first `T` on an active object.
template <class T>
Ref<T> FindComponent() {
    const Ref<T> found = Root().GetInChildren<T>();
    return found ? found : PersistentRoot().GetInChildren<T>();
}

} // namespace engine::Scenes
