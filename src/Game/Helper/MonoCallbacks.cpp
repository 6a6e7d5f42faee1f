/*
 * Passes engine events and timed waits on to stored actions, skipping empty ones.
 */
#include "Game/Helper/MonoCallbacks.h"

#include "engine/core/Log.h"

namespace Game {
namespace {

/// Never over in the frame in which it begins.
Wait Later(float seconds) {
    // `ExecuteLoop` relies on this: with an interval of 0 it runs once a frame.
    return seconds > 0 ? Delay(seconds) : NextFrame();
}

} // namespace

Routine MonoInvoke::ExecuteAction(Action action, float delay) {
    co_await Later(delay);
    if (action)
        action();
}

Routine MonoInvoke::ExecuteLoop(Action action, float interval) {
    while (_loop) {
        co_await Later(interval);
        if (action)
            Guarded(action);
    }
}

void MonoUpdater::Update() {
    if (_updater)
        _updater();
}

void MonoPause::OnApplicationPause(bool paused) {
    if (_onPause)
        _onPause(paused);
}

void MonoOnDestroy::OnDestroy() {
    // The member is emptied before the call, so the action cannot run twice.
    if (const Action onDestroyed = std::exchange(_onDestroyed, nullptr))
        onDestroyed();
}

} // namespace Game
