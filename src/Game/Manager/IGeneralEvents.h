#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"
#include "framework/ObserverManager.h"

#include <any>

namespace Game {

enum class EventId {
    Unknown,
    UIUpdateTime,
    UpdateUI,
    SelectCharacter,
    SaveGame,
    LoadGame,
    EnableCheatMode,
    UITransitionHide,
    UITransitionShow,
    SceneResume
};

/// For services, which hear of every event.
struct GeneralEvents {
    std::function<void(EventId)> OnEventFired;
};

/// A method of an object. Two are equal when they call the same method on the same object.
class EventAction {
public:
    template <std::derived_from<Tracked> Owner, class Base>
    EventAction(Owner& owner, void (Base::*method)())
        : _owner(owner), _method(method), _call([&owner, method] { (owner.*method)(); }),
          _isMethod([method](const std::any& other) {
              const auto* same = std::any_cast<decltype(method)>(&other);
              return same && *same == method;
          }) {}

    bool IsAlive() const { return static_cast<bool>(_owner); }
    void operator()() const { _call(); }
    bool operator==(const EventAction& other) const {
        return _owner == other._owner && _isMethod(other._method);
    }

private:
    Ref<const Tracked> _owner;
    std::any _method;
    Action _call;
    std::function<bool(const std::any&)> _isMethod;
};

/// The event bus. A listener added during a dispatch waits for the next; one removed is skipped; one
/// whose object is gone is dropped.
class IGeneralEvents : public IObserverManager<GeneralEvents>, public IService {
public:
    static constexpr ServiceAttribute Service{"IGeneralEvents"};

    /// An action added twice runs twice.
    virtual IGeneralEvents& AddListener(EventId eventId, EventAction action) = 0;
    /// Removes the first equal action, if there is one.
    virtual IGeneralEvents& RemoveListener(EventId eventId, const EventAction& action) = 0;
    /// An exception ends the dispatch and reaches the caller.
    virtual void Dispatch(EventId eventId) = 0;

    template <class Owner, class Method>
    IGeneralEvents& AddListener(EventId eventId, Owner& owner, Method method) {
        return AddListener(eventId, EventAction(owner, method));
    }

    template <class Owner, class Method>
    IGeneralEvents& RemoveListener(EventId eventId, Owner& owner, Method method) {
        return RemoveListener(eventId, EventAction(owner, method));
    }
};

} // namespace Game
