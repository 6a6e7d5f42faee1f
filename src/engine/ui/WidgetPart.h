#pragma once

#include "engine/scene/GameObject.h"

#include <span>

namespace engine {

/// What a component is to a canvas, which walks its objects every frame and cannot afford casts.
enum class WidgetRole : std::uint8_t {
    None,
    Canvas,
    Scaler,
    Rect,
    Group,
    Mask,
    Graphic,
    Clickable,
    Layout,
    ScrollView,
};

/// The base of the one class that plays `role`.
template <WidgetRole role>
class WidgetPart : public Component {
public:
    static constexpr WidgetRole CanvasRole = role;

protected:
    WidgetPart() : Component(role) {}
};

/// The components of `object` to look through for one that plays `role`: none if no component does, so
/// that a walk over the canvas reads only the components that it needs from memory.
inline std::span<const std::unique_ptr<Component>> ComponentsPlaying(const GameObject& object,
                                                                     WidgetRole role) {
    if (!object.HasRoleOnCanvas(role))
        return {};
    return object.Components();
}

/// `component` as a `T`, a class directly derived from `WidgetPart`; null if it is none, or is disabled.
template <class T>
T* AsPart(Component& component) {
    const bool matches = component.RoleOnCanvas() == T::CanvasRole && component.IsEnabled();
    return matches ? static_cast<T*>(&component) : nullptr;
}

/// The first enabled `T` of the object; null if it has none.
template <class T>
T* FindPart(const GameObject& object) {
    for (const auto& component : ComponentsPlaying(object, T::CanvasRole))
        if (T* part = AsPart<T>(*component))
            return part;
    return nullptr;
}

/// The nearest on `object` or above it. `object` may be null.
template <class T>
T* FindPartAbove(const GameObject* object) {
    for (; object; object = object->Parent())
        if (T* part = FindPart<T>(*object))
            return part;
    return nullptr;
}

} // namespace engine
