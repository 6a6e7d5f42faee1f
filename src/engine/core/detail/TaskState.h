#pragma once

#include "engine/core/detail/Coroutine.h"

#include <exception>
#include <memory>
#include <optional>
#include <variant>

namespace engine::detail {

/// The outcome that all copies of a task share.
struct TaskStateBase {
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    /// Reports a failure that nobody has looked at.
    ~TaskStateBase();

    /// Marks the task done and resumes its waiters, in order. The caller keeps the state alive.
    void Finish();
    /// Throws if the task has failed or is not done.
    void RequireSuccess();

    Chain<Waiter> waiters;
    std::exception_ptr error;
    bool done = false;
    bool errorSeen = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The engine knows every unfinished task, so that none is leaked when it ends.
class TaskFrame : public Coroutine, public Link {
public:
    void Resume() final { _handle.resume(); }
    void Destroy() { _handle.destroy(); }

protected:
    ~TaskFrame() = default;
    void Register(std::coroutine_handle<> handle);

private:
    std::coroutine_handle<> _handle;
};

template <class T>
struct TaskPromiseBase : TaskFrame {
    /// Frees the frame before the waiters resume, so that its arguments are gone by then.
    struct Ending : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            const auto finished = std::move(handle.promise().state);
            handle.destroy();
            finished->Finish();
        }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Ending final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

protected:
    ~TaskPromiseBase() = default;
};

template <class T>
struct TaskReturn : TaskPromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }

protected:
    ~TaskReturn() = default;
};

template <>
struct TaskReturn<void> : TaskPromiseBase<void> {
    void return_void() {}

protected:
    ~TaskReturn() = default;
};

} // namespace engine::detail
