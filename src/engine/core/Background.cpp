/*
 * Runs work on threads of its own and brings each result back through a locked mailbox that
 * `Phase::Mail` empties. A worker thread touches only its own list entry, and its last act is to
 * post `Finish`. That joins the thread and runs the continuation on the main loop.
 */
#include "engine/core/Background.h"

#include "engine/core/Engine.h"

#include <list>
#include <mutex>
#include <thread>

namespace engine {

struct MainLoop::Mailbox {
    std::vector<Action> TakeAll() {
        const std::scoped_lock lock(mutex);
        // Emptied in one go, so the actions run unlocked and may post again; those wait for the
        // next frame.
        return std::exchange(actions, {});
    }

    std::mutex mutex;
    std::vector<Action> actions;
    bool closed = false;
};

struct MainLoop::Owner {
    Owner() {
        Engine::Current().On(Phase::Mail, [this] {
            for (const Action& action : mailbox->TakeAll())
                Guarded(action);
        });
    }

    ~Owner() {
        {
            const std::scoped_lock lock(mailbox->mutex);
            // Closed first, so nothing can arrive after the last `TakeAll`, which destroys the
            // leftovers outside the lock.
            mailbox->closed = true;
        }
        mailbox->TakeAll();
    }

    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
};

MainLoop::MainLoop() : _mailbox(Singleton<Owner>().mailbox) {}

void MainLoop::Post(Action action) const {
    const std::scoped_lock lock(_mailbox->mutex);
    if (!_mailbox->closed)
        _mailbox->actions.push_back(std::move(action));
}

namespace {

struct Worker {
    std::function<void(std::stop_token)> work;
    Action then;
    std::jthread thread;
};

struct Workers {
    Workers() {
        Engine::Current().On(Phase::DestroyTasks, [this] {
            // All are asked to stop before `clear` joins them one by one, so they wind down side
            // by side.
            for (Worker& worker : running)
                worker.thread.request_stop();
            running.clear();
        });
    }

    void Finish(std::list<Worker>::iterator worker) {
        // Moved out because `erase` destroys the entry.
        const Action then = std::move(worker->then);
        running.erase(worker);
        then();
    }

    std::list<Worker> running;
};

} // namespace

void detail::StartWorker(std::function<void(std::stop_token)> work, Action then) {
    Workers& workers = Singleton<Workers>();
    // A list keeps this iterator valid while other workers come and go. The thread reads `work`,
    // so it starts last.
    const auto worker = workers.running.emplace(workers.running.end());
    worker->work = std::move(work);
    worker->then = std::move(then);
    worker->thread = std::jthread([&workers, worker, loop = MainLoop()](std::stop_token stop) {
        worker->work(std::move(stop));
        loop.Post([&workers, worker] { workers.Finish(worker); });
    });
}

bool HasBackgroundWork() {
    return !Singleton<Workers>().running.empty();
}

} // namespace engine
