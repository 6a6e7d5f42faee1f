#pragma once

#include "engine/core/LiveList.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Owns every scene object and runs their components. The game uses it through Scenes.h.
class World {
public:
    using Builder = std::function<void(GameObject&)>;

    static World& Current();
    World();

    /// Named after the active scene.
    GameObject& SceneRoot() { return *_scene; }
    GameObject& PersistentRoot() { return *_persistent; }

    /// Replaces the scene at the end of the frame. Requests are served in order, one a frame.
    Task<> Load(std::string name, Builder build);

    /// Runs `build` with the object's hooks held back, then the creation hooks.
    static void Construct(GameObject& object, const Builder& build);

private:
    friend class Component;
    friend class GameObject;

    struct LoadRequest {
        std::string name;
        Builder build;
        Completion<> loaded;
    };

    static std::unique_ptr<GameObject> MakeRoot(std::string name);

    void Enter(Component& component);
    void Leave(Component& component);
    /// The lists of the per-frame hooks that the component has; null for those it has not.
    std::array<LiveList<Component>*, 3> CallersOf(const Component& component);
    void DestroyLater(GameObject& object) { _doomed.emplace_back(object); }
    /// Keeps the memory of something destroyed until no caller can still be using it.
    void Bury(std::shared_ptr<void> remains) { _graveyard.push_back(std::move(remains)); }

    void StartNewcomers();
    void Call(LiveList<Component>& components, void (Component::*hook)());
    void Broadcast(void (Component::*hook)(bool), bool value);
    void EndFrame();
    void Settle();
    void ReplaceScene(const LoadRequest& request);
    void DestroyEverything();

    std::unique_ptr<GameObject> _scene = MakeRoot("");
    std::unique_ptr<GameObject> _persistent = MakeRoot("Persistent");
    LiveList<Component> _fixedUpdating;
    LiveList<Component> _updating;
    LiveList<Component> _lateUpdating;
    std::vector<Ref<Component>> _newcomers;
    std::vector<Ref<GameObject>> _doomed;
    std::vector<std::shared_ptr<void>> _graveyard;
    std::deque<LoadRequest> _loads;
};

} // namespace engine
