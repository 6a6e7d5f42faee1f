#pragma once

#include "engine/core/detail/TaskState.h"

#include <utility>

namespace engine {

/// The result of a coroutine that runs on the main loop.
///
/// It starts at once and runs to its end whether or not anyone keeps or awaits it; it outlives
/// scenes, so it takes its arguments by value and holds `Ref`s. (Work that should end with a component
/// is a `Routine`.) Copies share the result, and any number of callers may await it. A failure that
/// nobody awaits is reported. Never write a capturing lambda that is itself a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type final : detail::TaskReturn<T> {
        Task get_return_object() {
            this->Register(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
    };

    bool IsDone() const { return _state->done; }
    bool HasSucceeded() const { return _state->done && !_state->error; }

    /// The value of a task that is done; throws its failure.
    T Result() const {
        _state->RequireSuccess();
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    /// Says that the task is meant to run unawaited.
    void Forget() const {}

    auto operator co_await() const { return Awaiter(*this); }

private:
    template <class>
    friend class Completion;

    struct Awaiter : detail::Waiter {
        explicit Awaiter(Task awaited) : task(std::move(awaited)) {}

        bool await_ready() const { return task.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) {
            Enter(task._state->waiters, waiting);
        }
        T await_resume() const { return task.Result(); }

        Task task;
    };

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> _state;
};

/// A task that is completed by hand. Copies share it, the first outcome wins, and its waiters resume
/// inside the call that completes it.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->done; }

    /// Takes the value, or nothing for `void`. False if it was done already.
    template <class... Value>
        requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
    bool Complete(Value&&... value) const {
        if (IsDone())
            return false;
        _state->value.emplace(std::forward<Value>(value)...);
        return Finish();
    }

    bool Fail(std::exception_ptr error) const {
        if (IsDone())
            return false;
        _state->error = std::move(error);
        return Finish();
    }

private:
    bool Finish() const {
        // A waiter may destroy this very object.
        const auto state = _state;
        state->Finish();
        return true;
    }

    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

} // namespace engine
