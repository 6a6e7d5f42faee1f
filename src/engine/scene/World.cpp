/*
 * Runs component hooks from the engine's phases and swaps scenes at the end of a frame. The
 * constructor ties each phase to a method, and the per-frame phases go through Call, which starts
 * newcomers before it walks its list. Enter and Leave keep those lists in step with the
 * components. Objects to be destroyed wait in _doomed until Settle, and the roots of replaced
 * scenes stay in _graveyard until the last step of EndFrame.
 */
#include "engine/scene/World.h"

#include "engine/core/Engine.h"

namespace engine {

World& World::Current() {
    return Singleton<World>();
}

World::World() {
    Engine& engine = Engine::Current();
    engine.On(Phase::FixedUpdate, [this] { Call(_fixedUpdating, &Component::FixedUpdate); });
    engine.On(Phase::Update, [this] { Call(_updating, &Component::Update); });
    engine.On(Phase::LateUpdate, [this] { Call(_lateUpdating, &Component::LateUpdate); });
    engine.On(Phase::EndOfFrame, [this] { EndFrame(); });
    engine.On(Phase::PauseChanged, [&] { Broadcast(&Component::OnApplicationPause, engine.IsPaused()); });
    engine.On(Phase::FocusChanged, [&] { Broadcast(&Component::OnApplicationFocus, engine.IsFocused()); });
    engine.On(Phase::DestroyObjects, [this] { DestroyEverything(); });
}

Task<> World::Load(std::string name, Builder build) {
    _loads.push_back({std::move(name), std::move(build), {}});
    return _loads.back().loaded.GetTask();
}

// The first refresh runs with the flag set and the second with it cleared, so activity is worked
// out again once build has returned. If build throws, the object is destroyed but its memory stays
// with the caller, who must still release it.
void World::Construct(GameObject& object, const Builder& build) {
    object._underConstruction = true;
    object.RefreshActivity();
    try {
        build(object);
    } catch (...) {
        object.DestroyImmediately();
        throw;
    }
    object._underConstruction = false;
    object.RefreshActivity();
}

std::unique_ptr<GameObject> World::MakeRoot(std::string name) {
    std::unique_ptr<GameObject> root(new GameObject(std::move(name)));
    root->RefreshActivity();
    return root;
}

void World::Enter(Component& component) {
    // A component that comes back after its start is not queued again. One that enters twice
    // before its start is queued twice, and StartNewcomers skips the second entry.
    if (!component._started)
        _newcomers.emplace_back(component);
    for (LiveList<Component>* list : CallersOf(component))
        if (list)
            list->Add(component);
}

void World::Leave(Component& component) {
    for (LiveList<Component>* list : CallersOf(component))
        if (list)
            list->Remove(component);
}

// A component with only an update hook gives {null, &_updating, null}. Enter and Leave both rely
// on this, so _hooks must not change between them, or the component would stay in a list.
std::array<LiveList<Component>*, 3> World::CallersOf(const Component& component) {
    const Component::Hooks& hooks = component._hooks;
    return {hooks.fixedUpdate ? &_fixedUpdating : nullptr, hooks.update ? &_updating : nullptr,
            hooks.lateUpdate ? &_lateUpdating : nullptr};
}

// Components that are not running are dropped from the queue with _started still false, so a later
// Enter queues them again. The flag is set before the hook runs, so a component queued twice gets
// OnStart once.
void World::StartNewcomers() {
    // A start hook may bring more newcomers.
    while (!_newcomers.empty())
        for (const Ref<Component>& component : std::exchange(_newcomers, {}))
            if (component && component->_running && !std::exchange(component->_started, true))
                Guarded([&] { component->OnStart(); });
}

void World::Call(LiveList<Component>& components, void (Component::*hook)()) {
    StartNewcomers();
    components.ForEach([hook](Component& component) { Guarded([&] { (component.*hook)(); }); });
}

void World::Broadcast(void (Component::*hook)(bool), bool value) {
    for (GameObject* root : {_scene.get(), _persistent.get()})
        for (Component* component : root->ComponentsOfTree(true))
            if (component->_running)
                Guarded([&] { (component->*hook)(value); });
}

void World::EndFrame() {
    Settle();
    if (!_loads.empty()) {
        // The request leaves the queue before it is served, so a Load made while the scene is
        // being built waits for a later frame.
        const LoadRequest request = std::move(_loads.front());
        _loads.pop_front();
        ReplaceScene(request);
        Settle();
    }
    // Freeing remains may bury more. The list is emptied before its old contents are freed, so a
    // destructor never adds to the vector being cleared.
    while (!_graveyard.empty())
        std::exchange(_graveyard, {}).clear();
}

void World::Settle() {
    // Destroying can bring newcomers and starting can doom more objects, so both lists are drained
    // until neither has entries.
    while (!_doomed.empty() || !_newcomers.empty()) {
        for (const Ref<GameObject>& object : std::exchange(_doomed, {}))
            if (object)
                object->DestroyImmediately();
        StartNewcomers();
    }
}

void World::ReplaceScene(const LoadRequest& request) {
    _scene->DestroyImmediately();
    // The new root is in place before build runs, so SceneRoot already gives the new scene to code
    // called from it.
    Bury(std::exchange(_scene, MakeRoot(request.name)));
    try {
        Construct(*_scene, request.build);
    } catch (...) {
        // Construct has already destroyed the half-built scene. The old one is gone too, so an
        // empty root takes its place and the task fails with the error.
        Bury(std::exchange(_scene, MakeRoot("")));
        request.loaded.Fail(std::current_exception());
        return;
    }
    Engine::Current().Run(Phase::Layout);
    request.loaded.Complete();
}

void World::DestroyEverything() {
    // Both trees are destroyed before either root is freed. Fresh roots follow, so that SceneRoot
    // and PersistentRoot never refer to null.
    _scene->DestroyImmediately();
    _persistent->DestroyImmediately();
    // Components are freed now, while the systems that they belong to still exist.
    _scene = MakeRoot("");
    _persistent = MakeRoot("");
    _graveyard.clear();
}

} // namespace engine
