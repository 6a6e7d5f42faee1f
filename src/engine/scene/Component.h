#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace engine {

class GameObject;
enum class WidgetRole : std::uint8_t;

/// A behaviour of a scene object. What a template wires up is a public field; it is set before any
/// hook runs. An exception from a hook is reported, and the game goes on.
class Component : public Tracked {
public:
    virtual ~Component();

    /// Not yet available in the constructor.
    GameObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its hierarchy.
    bool IsRunning() const { return _running; }

    /// Runs the routine to its first suspension. It goes on while the component is disabled or inactive.
    RoutineHandle StartRoutine(Routine routine);

    /// Calls `call` after `delay` seconds of game time, on a later frame in any case.
    /// `name` is what cancels it, and must be a literal.
    void Invoke(std::string_view name, Action call, float delay);
    void InvokeRepeating(std::string_view name, Action call, float delay, float interval);
    void CancelInvoke(std::string_view name);

    /// Removes this component alone, at once. Its memory lasts to the end of the frame.
    void Remove();

    WidgetRole RoleOnCanvas() const { return _widgetRole; }

protected:
    Component() = default;
    explicit Component(WidgetRole role) : _widgetRole(role) {}

    /// When the object first is active, before instantiating it returns.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, later than `OnCreate` and before the first update and drawing.
    virtual void OnStart() {}
    /// Each physics step of `Time::FixedDelta`.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After updates, tasks and tweens.
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    /// Only where `OnCreate` ran. Whatever is destroyed along with it can still be used.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    /// Which per-frame hooks a class has, so that the loop calls no empty ones.
    struct Hooks {
        bool fixedUpdate;
        bool update;
        bool lateUpdate;
    };

    template <class T>
    static Hooks HooksOf() {
        using Inherited = void (Component::*)();
        // A hook that `T` overrides privately cannot be named here, which counts as overriding it too.
        constexpr bool keepsFixedUpdate =
            requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
        constexpr bool keepsUpdate = requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        constexpr bool keepsLateUpdate =
            requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
        return {.fixedUpdate = !keepsFixedUpdate, .update = !keepsUpdate, .lateUpdate = !keepsLateUpdate};
    }

    /// Runs whichever of the creation, enable and disable hooks are due.
    void Reconcile();
    void BeginDestroy();
    void FinishDestroy();
    RoutineHandle Start(Routine routine, std::string_view name);

    GameObject* _object = nullptr;
    detail::Chain<Routine::promise_type> _routines;
    Hooks _hooks{};
    WidgetRole _widgetRole{};
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace engine
