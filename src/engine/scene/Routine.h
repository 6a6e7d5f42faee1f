#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Wait.h"

#include <string_view>
#include <utility>

namespace engine {

/// A coroutine that belongs to a component and ends with it, so that it may use `this` across any
/// `co_await`. It does nothing until it is given to `Component::StartRoutine`.
class [[nodiscard]] Routine {
public:
    class promise_type final : public detail::Coroutine, public detail::Link, public Tracked {
    public:
        Routine get_return_object() { return Routine(*this); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        void Resume() override;
        /// A routine that stops itself runs on to its next suspension.
        void Stop();

        std::string_view name;

    private:
        bool _running = false;
    };

    Routine(Routine&& other) noexcept : _unstarted(std::exchange(other._unstarted, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Component;

    explicit Routine(promise_type& promise) : _unstarted(&promise) {}

    promise_type* _unstarted;
};

/// A routine that was started. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Routine::promise_type> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const { return static_cast<bool>(_routine); }
    void Stop() const;

private:
    Ref<Routine::promise_type> _routine;
};

} // namespace engine
