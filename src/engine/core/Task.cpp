/*
 * Settles task outcomes and tracks the frames that have yet to end. A frame joins the chain in
 * Register and leaves it when destroyed; the DestroyTasks phase destroys those that remain.
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"

#include <stdexcept>

namespace engine::detail {
namespace {

struct UnfinishedTasks {
    UnfinishedTasks() {
        Engine::Current().On(Phase::DestroyTasks, [this] { DestroyAll(); });
    }
    ~UnfinishedTasks() { DestroyAll(); }

    void DestroyAll() {
        // Destroying one frame may unlink others, so the front is fetched anew each time.
        while (TaskFrame* frame = frames.PopFront())
            frame->Destroy();
    }

    Chain<TaskFrame> frames;
};

} // namespace

TaskStateBase::~TaskStateBase() {
    if (error && !errorSeen)
        ReportException(error);
}

void TaskStateBase::Finish() {
    done = true;
    while (Waiter* waiter = waiters.PopFront())
        waiter->Wake();
}

void TaskStateBase::RequireSuccess() {
    if (!done)
        throw std::logic_error("The task is not done");
    // Set before the rethrow, so that the destructor does not report it again.
    errorSeen = true;
    if (error)
        std::rethrow_exception(error);
}

void TaskFrame::Register(std::coroutine_handle<> handle) {
    _handle = handle;
    Singleton<UnfinishedTasks>().frames.PushBack(*this);
}

} // namespace engine::detail
