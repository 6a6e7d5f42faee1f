#include "Game/Helper/Scheduler.h"

#include "engine/scene/Scenes.h"

namespace Game {

DefaultScheduler::DefaultScheduler()
    : _monoInvoke(Scenes::PersistentRoot().AddChild("DefaultScheduler").Add<MonoInvoke>()) {}

void DefaultScheduler::Destroy() {
    // At once, or an action that falls due later in this frame would still run.
    if (_monoInvoke)
        _monoInvoke->Object().DestroyImmediately();
}

void DefaultScheduler::Schedule(Action action, float delay) {
    if (_monoInvoke)
        _monoInvoke->ScheduleAction(std::move(action), delay);
}

} // namespace Game
