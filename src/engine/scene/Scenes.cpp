/*
 * Maps scene names to their builders, and passes loading and lookups on to the current `World`.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"

#include <map>
#include <stdexcept>

namespace engine::Scenes {
namespace {

struct Catalogue {
    std::map<std::string, World::Builder, std::less<>> builders;
};

} // namespace

void Register(std::string name, std::function<void(GameObject& root)> build) {
    Singleton<Catalogue>().builders.insert_or_assign(std::move(name), std::move(build));
}

bool IsRegistered(std::string_view name) {
    return Singleton<Catalogue>().builders.contains(name);
}

// `name` is taken by value so that it lives in the coroutine's frame across the await.
Task<> Load(std::string name) {
    if (!IsRegistered(name))
        throw std::invalid_argument("There is no scene " + name);
    co_await World::Current().Load(name, Singleton<Catalogue>().builders.at(name));
}

const std::string& ActiveName() {
    return Root().Name();
}

GameObject& Root() {
    return World::Current().SceneRoot();
}

GameObject& PersistentRoot() {
    return World::Current().PersistentRoot();
}

GameObject& CreateObject(std::string name) {
    return Root().AddChild(std::move(name));
}

// The active scene is searched first, so its object hides a survivor of the same name. Neither
// root is itself a match, as `GameObject::Find` looks at descendants.
GameObject* Find(std::string_view name) {
    GameObject* found = Root().Find(name);
    return found ? found : PersistentRoot().Find(name);
}

} // namespace engine::Scenes
