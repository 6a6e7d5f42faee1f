#pragma once

#include "Game/Manager/IGeneralEvents.h"

#include <map>

namespace Game {

/// Listeners are run by an observer of the bus's own, so observers registered before `Initialize` hear of
/// an event before any listener does.
class DefaultGeneralEvents final : public ObserverManager<GeneralEvents, IGeneralEvents> {
public:
    using IGeneralEvents::AddListener;
    using IGeneralEvents::RemoveListener;

    IGeneralEvents& AddListener(EventId eventId, EventAction action) override;
    IGeneralEvents& RemoveListener(EventId eventId, const EventAction& action) override;
    void Dispatch(EventId eventId) override;
    Task<bool> Initialize() override;
    void Destroy() override;

private:
    void OnEventFired(EventId eventId);

    std::map<EventId, CallList<EventAction>> _dict;
    ObserverHandle _handle;
};

} // namespace Game
