#pragma once

#include "engine/core/Task.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Something to `co_await` in a task or a routine. It is tested when awaited, and then once a frame,
/// from the next frame on. Waiting allocates nothing.
class [[nodiscard]] Wait : public detail::Waiter {
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool await_ready() const { return _isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Enter(Begin(), waiting);
    }
    void await_resume() const;

private:
    struct Queue;

    detail::Chain<Waiter>& Begin();
    bool Poll();

    std::function<bool()> _isOver;
    std::exception_ptr _error;
    std::int64_t _firstFrame = 0;
};

/// Seconds of game time, from now. No time at all is no wait at all.
Wait Delay(double seconds);
/// The same in real time.
Wait RealDelay(double seconds);
Wait DelayFrames(int frames);
Wait NextFrame();
/// An exception from `condition` is thrown at the `co_await`.
Wait WaitUntil(std::function<bool()> condition);

namespace detail {

template <class Awaitable>
Task<> RunRacer(Awaitable racer, std::size_t index, Completion<std::size_t> race) {
    try {
        co_await racer;
        race.Complete(index);
    } catch (...) {
        if (!race.Fail(std::current_exception()))
            throw;
    }
}

} // namespace detail

/// Ends as the first of the tasks or waits does, with its index or its failure. The others run on.
template <class... Awaitables>
Task<std::size_t> WhenAny(Awaitables... racers) {
    const Completion<std::size_t> race;
    std::size_t index = 0;
    (detail::RunRacer(std::move(racers), index++, race).Forget(), ...);
    return race.GetTask();
}

/// Ends when all of the tasks have, with the first failure among them if there is one.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr failure;
    for (const Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace engine
