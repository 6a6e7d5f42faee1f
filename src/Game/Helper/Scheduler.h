#pragma once

#include "Game/Helper/MonoCallbacks.h"

namespace Game {

/// Delayed one-shot actions of the level in play.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    /// Drops the actions that have not run, and any that are scheduled later.
    virtual void Destroy() = 0;
    /// `delay` is in seconds of game time.
    virtual void Schedule(Action action, float delay) = 0;
};

/// Survives scene loads.
class DefaultScheduler final : public IScheduler {
public:
    DefaultScheduler();
    DefaultScheduler(const DefaultScheduler&) = delete;
    DefaultScheduler& operator=(const DefaultScheduler&) = delete;
    ~DefaultScheduler() override { Destroy(); }

    void Destroy() override;
    void Schedule(Action action, float delay) override;

private:
    Ref<MonoInvoke> _monoInvoke;
};

} // namespace Game
