/*
 * Checks coroutine tasks: how they wait on time, on one another, on conditions and on background
 * threads. Small helper coroutines finish at once, finish late or fail late, and the tests run
 * frames between checks to find out exactly when a result or an error arrives. The last tests end
 * the engine while tasks are unfinished.
 */
#include "engine/core/Background.h"
#include "engine/core/Wait.h"

#include "support/EngineTest.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using TaskTest = support::EngineTest;

Task<int> Now(int value) {
    co_return value;
}

Task<int> After(double seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

Task<int> FailAfter(double seconds) {
    co_await Delay(seconds);
    throw std::runtime_error("late");
}

// The coroutine keeps its own copy of the task, but only a pointer to the vector, which must
// outlive the wait.
Task<> Record(Task<int> awaited, std::vector<int>* into) {
    into->push_back(co_await awaited);
}

TEST_F(TaskTest, AMillionFinishedAwaitsContinueInline) {
    const auto sum = []() -> Task<int> {
        int total = 0;
        // Awaiting a finished task must not deepen the stack, or a million rounds would overflow
        // it.
        for (int i = 0; i < 1'000'000; ++i)
            total += co_await Now(1);
        co_return total;
    };
    EXPECT_EQ(sum().Result(), 1'000'000);
}

TEST_F(TaskTest, ADelayEndsOnTheFrameThatReachesIt) {
    const Task<int> task = After(1, 7);
    RunFrames(59);
    EXPECT_FALSE(task.IsDone());
    RunFrames(1);
    EXPECT_EQ(task.Result(), 7);
    EXPECT_TRUE(After(0, 1).IsDone());
}

TEST_F(TaskTest, AStallCountsInFullOnlyInRealTime) {
    const auto race = WhenAny(Delay(1), RealDelay(2));
    // Game time moves by the clamped frame, far less than the first delay's second, while real
    // time takes all 3 seconds. So the second entry, index 1, wins.
    Engine::Current().RunFrame(3);
    EXPECT_EQ(race.Result(), 1u);
}

TEST_F(TaskTest, EveryWaiterResumesInsideTheFirstCompletion) {
    std::vector<int> results;
    const Completion<int> completion;
    Record(completion.GetTask(), &results).Forget();
    Record(completion.GetTask(), &results).Forget();
    EXPECT_TRUE(completion.Complete(4));
    // Only the first completion counts; a late waiter still gets 4, and without running a frame.
    EXPECT_FALSE(completion.Complete(5));
    Record(completion.GetTask(), &results).Forget();
    EXPECT_THAT(results, ElementsAre(4, 4, 4));
}

TEST_F(TaskTest, TheLosersOfARaceRunOnAndTheirFailuresAreReported) {
    const Task<int> slow = After(2, 2);
    const auto race = WhenAny(slow, After(1, 1), FailAfter(3));
    // The race ends at 1 second with index 1. The slow task still delivers at 2, and the failure
    // at 3 is reported although nobody awaits it any more.
    RunSeconds(1);
    EXPECT_EQ(race.Result(), 1u);
    RunSeconds(2);
    EXPECT_EQ(slow.Result(), 2);
    EXPECT_THAT(TakeExceptions(), ElementsAre("late"));
}

TEST_F(TaskTest, AllOfWaitsForEveryTaskEvenAfterAFailure) {
    const Task<> all = WhenAll<int>({FailAfter(1), After(2, 0)});
    // The failure came at 1 second, but it is held back until the other task ends at 2.
    RunSeconds(1.5);
    EXPECT_FALSE(all.IsDone());
    RunSeconds(0.5);
    EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(TaskTest, AConditionThatThrowsFailsItsWaiter) {
    const auto waiting =
        WhenAny(WaitUntil([] { return Time::Frame() > 1 ? throw std::range_error("") : false; }));
    RunFrames(2);
    EXPECT_THROW(waiting.Result(), std::range_error);
}

TEST_F(TaskTest, UnfinishedTasksAreFreedWithTheEngine) {
    const auto hold = [](std::shared_ptr<int>, Task<> never) -> Task<> { co_await never; };
    const auto token = std::make_shared<int>();
    // The second reference lives in the suspended coroutine's frame. It goes away only if ending
    // the engine destroys that frame.
    hold(token, Completion<>().GetTask()).Forget();
    EXPECT_EQ(token.use_count(), 2);
    KillAndRestart();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TaskTest, BackgroundWorkReportsBackOnTheLoopAndIsStoppedAtTheEnd) {
    const auto task = RunInBackground([](std::stop_token) { return std::this_thread::get_id(); });
    // Even if the thread has already finished, the result arrives only when the loop runs.
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
    EXPECT_NE(task.Result(), std::this_thread::get_id());
    EXPECT_FALSE(HasBackgroundWork());

    RunInBackground([](std::stop_token stop) {
        while (!stop.stop_requested())
            std::this_thread::yield();
        return 0;
    }).Forget();
    const MainLoop oldLoop;
    // The worker spins until it is asked to stop, so the restart has to request that.
    KillAndRestart();
    oldLoop.Post([] { FAIL() << "posted to an engine that has ended"; });
    RunFrames();
}

} // namespace
} // namespace engine
