#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <ranges>
#include <string>
#include <vector>

namespace engine {

/// A named node of the scene tree, with a transform and components. Its parent owns it; everyone else
/// holds a `Ref`. A plain reference is good until the end of the frame, even across destruction.
class GameObject final : public Tracked, public Transform {
public:
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The physics layer, 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActive() const { return _active; }
    void SetActive(bool active);
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    /// Null for the root of a scene.
    GameObject* Parent() const { return _parent; }
    /// The ancestor that stands directly in the scene; the object itself if it does.
    GameObject& Top();
    /// Makes it the last child of `parent`, also if it is a child already.
    void SetParent(GameObject& parent, bool keepWorldPlace = false);
    /// Moves it out of the scene, to where scene loads leave it alone.
    void KeepAcrossScenes();

    GameObject& AddChild(std::string name);
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    std::size_t SiblingIndex() const;
    /// Not for loops that add, move or at once destroy children.
    auto Children() const {
        return _children | std::views::transform([](const auto& child) -> GameObject& { return *child; });
    }
    /// The first active descendant with this name, depth first.
    GameObject* Find(std::string_view name) const;

    /// Inside a template its hooks wait until all is wired; on a live object they run at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(
            Adopt(std::make_unique<T>(std::forward<Args>(args)...), Component::HooksOf<T>()));
    }

    /// The first component that is a `T`, which may be an interface; empty if there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components)
            if (dynamic_cast<T*>(component.get()))
                return Ref(*component).template As<T>();
        return {};
    }

    /// The first on this object or an ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// Every `T` on this object and its active descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsOfTree(true))
            if (dynamic_cast<T*>(component))
                found.push_back(Ref(*component).template As<T>());
        return found;
    }

    template <class T>
    Ref<T> GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Whether one of its components, enabled or not, plays `role` on a canvas.
    bool HasRoleOnCanvas(WidgetRole role) const { return (_rolesOnCanvas & BitOf(role)) != 0; }

    /// Destroys it, with all below it, at the end of the frame. It may be asked twice.
    void Destroy();
    /// Runs the hooks and takes it out of the tree at once.
    void DestroyImmediately();

private:
    friend class Component;
    friend class World;

    explicit GameObject(std::string name) : _name(std::move(name)) {}

    Component& Adopt(std::unique_ptr<Component> component, Component::Hooks hooks);
    void Discard(Component& component);
    GameObject& Attach(std::unique_ptr<GameObject> child, bool keepWorldPlace);
    std::unique_ptr<GameObject> Detach();
    void MarkChildrenStale() override;
    void RefreshActivity();
    void SpreadActivity(bool parentActive);
    void MarkDying();
    void ExpireTree();
    /// Its bit in `_rolesOnCanvas`.
    static std::uint32_t BitOf(WidgetRole role) { return std::uint32_t{1} << static_cast<unsigned>(role); }
    std::vector<Component*> ComponentsOfTree(bool activeOnly) const;
    void CollectComponents(std::vector<Component*>& into, bool activeOnly) const;

    // Next to the transform, as a move marks the children stale. The destructor keeps the order in which
    // the children and the components go.
    std::vector<std::unique_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    /// A bit for each role that the components play.
    std::uint32_t _rolesOnCanvas = 0;
    std::string _name;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false;
    bool _dying = false;
};

} // namespace engine
