#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <stop_token>

namespace engine {

/// The way back to the main loop. Made on the main thread; any thread may then use a copy, even after
/// the engine has ended, when what is posted is dropped.
class MainLoop {
public:
    MainLoop();

    /// Runs `action` at the start of the next frame.
    void Post(Action action) const;

private:
    struct Mailbox;
    struct Owner;

    std::shared_ptr<Mailbox> _mailbox;
};

namespace detail {

/// `work` runs on a thread of its own; `then` runs, and both are destroyed, on the main loop.
void StartWorker(std::function<void(std::stop_token)> work, Action then);

} // namespace detail

/// Runs `work(stop_token)` on a thread of its own, and ends on the main loop with its result. The work
/// must not touch the engine, and must return promptly once asked to stop: quitting waits for it.
template <class Work, class T = std::invoke_result_t<Work, std::stop_token>>
Task<T> RunInBackground(Work work) {
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };
    const auto outcome = std::make_shared<Outcome>();
    const Completion<T> completion;
    detail::StartWorker(
        [outcome, work = std::move(work)](std::stop_token stop) mutable {
            try {
                outcome->value.emplace(work(stop));
            } catch (...) {
                outcome->error = std::current_exception();
            }
        },
        [outcome, completion] {
            outcome->error ? completion.Fail(outcome->error)
                           : completion.Complete(std::move(*outcome->value));
        });
    return completion.GetTask();
}

/// Whether work started by `RunInBackground` is still to report back.
bool HasBackgroundWork();

} // namespace engine
