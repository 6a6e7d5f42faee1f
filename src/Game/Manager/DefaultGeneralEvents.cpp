/*
 * Keeps listeners by event id and runs them when the bus's own observer hears that event. That
 * observer exists from Initialize until Destroy, so listeners may be added earlier but are not run
 * before it.
 */
#include "Game/Manager/DefaultGeneralEvents.h"

namespace Game {

IGeneralEvents& DefaultGeneralEvents::AddListener(EventId eventId, EventAction action) {
    _dict[eventId].Add(std::move(action));
    return *this;
}

IGeneralEvents& DefaultGeneralEvents::RemoveListener(EventId eventId, const EventAction& action) {
    CallList<EventAction>& listeners = _dict[eventId];
    bool removed = false;
    listeners.ForEach([&](const EventAction& listener, int id) {
        // Only the first equal listener goes, so one that was added twice has to be removed twice.
        if (!removed && listener == action)
            removed = listeners.Remove(id);
    });
    return *this;
}

void DefaultGeneralEvents::Dispatch(EventId eventId) {
    DispatchTo(&GeneralEvents::OnEventFired, eventId);
}

Task<bool> DefaultGeneralEvents::Initialize() {
    _handle.AddObserver(*this, {.OnEventFired = [this](EventId eventId) { OnEventFired(eventId); }});
    co_return true;
}

void DefaultGeneralEvents::Destroy() {
    _handle.Dispose();
}

void DefaultGeneralEvents::OnEventFired(EventId eventId) {
    CallList<EventAction>& listeners = _dict[eventId];
    listeners.ForEach([&](const EventAction& listener, int id) {
        // Listeners whose owner is gone are dropped here, when their event next fires.
        if (listener.IsAlive())
            listener();
        else
            listeners.Remove(id);
    });
}

} // namespace Game
