/*
 * Drives a component's life: when its enabled flag, its object's activity or its dying mark
 * changes, `Reconcile` compares what should hold with what was last applied and runs the hooks
 * that are due. Timed calls are routines too, so they share one chain with the others and end with
 * the component. Destruction has two steps: `BeginDestroy` runs the hooks, then `FinishDestroy`
 * stops the routines and expires references.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Routine CallLater(Action call, float delay, std::optional<float> interval) {
    // Counting from the due time, not from the call, keeps late frames from adding up: due at 11
    // with interval 0.5 but called at 11.2, it is next due at 11.5.
    for (double due = Time::Now() + delay;; due += *interval) {
        co_await NextFrame();
        co_await Delay(due - Time::Now());
        Guarded(call);
        if (!interval)
            co_return;
    }
}

} // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object)
        Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Start(std::move(routine), {});
}

void Component::Invoke(std::string_view name, Action call, float delay) {
    Start(CallLater(std::move(call), delay, std::nullopt), name);
}

void Component::InvokeRepeating(std::string_view name, Action call, float delay, float interval) {
    Start(CallLater(std::move(call), delay, interval), name);
}

void Component::CancelInvoke(std::string_view name) {
    detail::Chain<Routine::promise_type> all;
    _routines.MoveTo(all);
    while (auto* routine = all.PopFront()) {
        if (routine->name == name)
            routine->Stop();
        else
            _routines.PushBack(*routine);
    }
}

void Component::Remove() {
    if (_dying)
        return;
    BeginDestroy();
    FinishDestroy();
    _object->Discard(*this);
}

RoutineHandle Component::Start(Routine routine, std::string_view name) {
    if (_dying)
        return {};
    Routine::promise_type& promise = *std::exchange(routine._unstarted, nullptr);
    promise.name = name;
    _routines.PushBack(promise);
    // Taken before `Resume`, which destroys the promise if the body ends without suspending.
    RoutineHandle handle(promise);
    promise.Resume();
    return handle;
}

void Component::Reconcile() {
    if (!_created && !_dying && _object->IsActiveInHierarchy()) {
        _created = true;
        Guarded([this] { OnCreate(); });
    }
    // Worked out after `OnCreate`, which may itself disable the component; `OnEnable` does not
    // follow then.
    const bool shouldRun = _enabled && !_dying && _object->IsActiveInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        World::Current().Enter(*this);
        Guarded([this] { OnEnable(); });
    } else {
        World::Current().Leave(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::BeginDestroy() {
    if (std::exchange(_dying, true))
        return;
    // With `_dying` set this can only disable, so `OnDisable` comes before `OnDestroy`.
    Reconcile();
    if (_created)
        Guarded([this] { OnDestroy(); });
}

void Component::FinishDestroy() {
    while (auto* routine = _routines.PopFront())
        routine->Stop();
    Expire();
}

} // namespace engine
