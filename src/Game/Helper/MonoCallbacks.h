#pragma once

#include "Game/Prelude.h"
#include "engine/scene/Component.h"

// Components that hand the engine's hooks to plain actions. An action may be empty.
namespace Game {

/// Runs actions later, in game time, for as long as it lives.
class MonoInvoke final : public Component {
public:
    void ScheduleAction(Action action, float delay) { StartRoutine(ExecuteAction(std::move(action), delay)); }
    /// The first call comes one interval from now. A call that fails does not end the loop.
    void LoopAction(Action action, float interval) { StartRoutine(ExecuteLoop(std::move(action), interval)); }

    static Routine ExecuteAction(Action action, float delay);
    Routine ExecuteLoop(Action action, float interval);

private:
    void OnDestroy() override { _loop = false; }

    bool _loop = true;
};

class MonoUpdater final : public Component {
public:
    void SetUpdater(Action updater) { _updater = std::move(updater); }

private:
    void Update() override;

    Action _updater;
};

class MonoPause final : public Component {
public:
    /// It is told true when the app is paused, and false when it resumes.
    void SetCallback(std::function<void(bool)> onPause) { _onPause = std::move(onPause); }

private:
    void OnApplicationPause(bool paused) override;

    std::function<void(bool)> _onPause;
};

class MonoOnDestroy final : public Component {
public:
    void SetCallback(Action onDestroyed) { _onDestroyed = std::move(onDestroyed); }

private:
    void OnDestroy() override;

    Action _onDestroyed;
};

} // namespace Game
