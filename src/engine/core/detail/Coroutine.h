#pragma once

#include "engine/core/detail/Chain.h"

#include <concepts>
#include <coroutine>

namespace engine::detail {

/// What the promises of tasks and routines have in common.
class Coroutine {
public:
    virtual void Resume() = 0;

protected:
    ~Coroutine() = default;
};

/// The base of the engine's awaitables: a suspended coroutine's place in a queue.
class Waiter : public Link {
public:
    void Wake() { _coroutine->Resume(); }

protected:
    template <std::derived_from<Coroutine> Promise>
    void Enter(Chain<Waiter>& queue, std::coroutine_handle<Promise> waiting) {
        _coroutine = &waiting.promise();
        queue.PushBack(*this);
    }

private:
    Coroutine* _coroutine = nullptr;
};

} // namespace engine::detail
