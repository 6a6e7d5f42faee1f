/*
 * Keeps the scene tree: a parent owns its children and components, and moving or destroying a node
 * passes its owning pointer on. `_activeInHierarchy` caches whether a node and all above it are
 * active; attaching or toggling a node spreads it downwards, then `Reconcile` lets the components
 * catch up. Destruction marks the tree dying, runs hooks, expires references and hands the memory
 * to `World`. Hooks may change the tree, so they run over a collected list of components.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// `object` must be among `owners`. Its pointer is moved out before the erase, which would
// otherwise delete the object.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& object) {
    const auto found = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
    auto owner = std::move(*found);
    owners.erase(found);
    return owner;
}

} // namespace

// The children go first and then the components, before any other field: while they are destroyed they may
// still look at their object's name and parent.
GameObject::~GameObject() {
    _children.clear();
    _components.clear();
}

void GameObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

// The scene root has no parent, so the climb ends one below it: in root > A > B, B gives A, and
// the root gives itself.
GameObject& GameObject::Top() {
    return _parent && _parent->_parent ? _parent->Top() : *this;
}

void GameObject::SetParent(GameObject& parent, bool keepWorldPlace) {
    if (_dying || parent._dying)
        throw MissingObject();
    // Starting at `parent` itself, the walk refuses a move under the object or its own
    // descendants, which would cut a loop off from the root. The root cannot be moved at all.
    for (const GameObject* above = &parent; above; above = above->_parent)
        if (above == this || !_parent)
            throw std::logic_error(_name + " cannot become a child of " + parent._name);
    parent.Attach(Detach(), keepWorldPlace);
}

void GameObject::KeepAcrossScenes() {
    SetParent(World::Current().PersistentRoot(), true);
}

GameObject& GameObject::AddChild(std::string name) {
    GameObject& child = Attach(std::unique_ptr<GameObject>(new GameObject(std::move(name))), false);
    child._dying = _dying;
    return child;
}

std::size_t GameObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                                    siblings.begin());
}

GameObject* GameObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (!child->_active)
            continue;
        if (child->_name == name)
            return child.get();
        if (GameObject* found = child->Find(name))
            return found;
    }
    return nullptr;
}

void GameObject::Destroy() {
    World::Current().DestroyLater(*this);
}

void GameObject::DestroyImmediately() {
    if (_dying)
        return;
    // The whole tree is marked before the first hook, so for any part of it a hook's `SetParent`
    // throws and its `DestroyImmediately` returns at once.
    MarkDying();
    for (Component* component : ComponentsOfTree(false))
        component->BeginDestroy();
    ExpireTree();
    if (_parent)
        World::Current().Bury(Detach());
}

Component& GameObject::Adopt(std::unique_ptr<Component> component, Component::Hooks hooks) {
    Component& added = *_components.emplace_back(std::move(component));
    _rolesOnCanvas |= BitOf(added.RoleOnCanvas());
    added._object = this;
    added._hooks = hooks;
    added._dying = _dying; // what a destruction hook adds to a dying object never comes to life
    added.Reconcile();
    return added;
}

void GameObject::Discard(Component& component) {
    World::Current().Bury(Extract(_components, component));
    // Rebuilt rather than cleared by one bit, as a kept component may play the same role.
    _rolesOnCanvas = 0;
    for (const auto& kept : _components)
        _rolesOnCanvas |= BitOf(kept->RoleOnCanvas());
}

GameObject& GameObject::Attach(std::unique_ptr<GameObject> child, bool keepWorldPlace) {
    GameObject& attached = *_children.emplace_back(std::move(child));
    attached._parent = this;
    attached.SetParentTransform(this, keepWorldPlace);
    attached.RefreshActivity();
    return attached;
}

// Needs a parent. The transform still points to the old one, from which `Attach` works out the
// world place to keep.
std::unique_ptr<GameObject> GameObject::Detach() {
    return Extract(std::exchange(_parent, nullptr)->_children, *this);
}

void GameObject::MarkChildrenStale() {
    for (const auto& child : _children)
        child->MarkStale();
}

void GameObject::RefreshActivity() {
    const bool before = _activeInHierarchy;
    // The flags settle across the tree before any hook runs, so that hooks see one consistent
    // state.
    SpreadActivity(!_parent || _parent->_activeInHierarchy);
    if (_activeInHierarchy != before)
        for (Component* component : ComponentsOfTree(false))
            component->Reconcile();
}

void GameObject::SpreadActivity(bool parentActive) {
    const bool active = parentActive && _active && !_underConstruction;
    // An unchanged node ends the walk, as its descendants would not change either: a switched-off
    // child stays false whatever its parent does.
    if (std::exchange(_activeInHierarchy, active) != active)
        for (const auto& child : _children)
            child->SpreadActivity(active);
}

void GameObject::MarkDying() {
    _dying = true;
    for (const auto& child : _children)
        child->MarkDying();
}

void GameObject::ExpireTree() {
    for (const auto& component : _components)
        component->FinishDestroy();
    for (const auto& child : _children)
        child->ExpireTree();
    _activeInHierarchy = false;
    Expire();
}

std::vector<Component*> GameObject::ComponentsOfTree(bool activeOnly) const {
    std::vector<Component*> components;
    CollectComponents(components, activeOnly);
    return components;
}

// An object's own components come before its children's, so hooks run from the top down. The
// starting object's `_active` is not checked.
void GameObject::CollectComponents(std::vector<Component*>& into, bool activeOnly) const {
    for (const auto& component : _components)
        into.push_back(component.get());
    for (const auto& child : _children)
        if (child->_active || !activeOnly)
            child->CollectComponents(into, activeOnly);
}

} // namespace engine
