/*
 * Checks how an analytics manager holds calls back until its bridge has started, and how several
 * managers work as one. The bridge's start is a completion that the test settles by hand with
 * true, false or an exception, so calls can be placed before and after the answer. What gets
 * through is recorded as short texts, whose order shows when the queue was sent. The wait given to
 * Initialize() limits only the caller's task, not the life of the queue.
 */
#include "platform-services/analytics/MultiAnalyticsManager.h"
#include "platform-services/analytics/UnityAnalyticsManager.h"

#include "support/EngineTest.h"

namespace Kestrune {
namespace {

using namespace testing;

/// Records screens and events, and starts when the test says so.
struct ScriptedBridge : Internal::IAnalyticsBridge {
    Task<bool> Initialize() override { return start.GetTask(); }
    void LogScreen(const std::optional<std::string>& name) override {
        // The @ keeps screens apart from events in the one list, where their relative order
        // matters.
        calls.push_back("@" + name.value_or("none"));
    }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // Throws before anything is recorded, so a refused call leaves no entry in the list.
        if (name == "poison")
            throw std::runtime_error("refused");
        calls.push_back(name);
        for (const auto& [key, value] : parameters)
            calls.back() += " " + key + "=" + ToInvariantText(value);
    }
    void LogAdRevenue(const AdRevenue&, const AnalyticsParameters&) override {}
    void LogIapRevenue(const IapRevenue&) override {}

    Completion<bool> start;
    std::vector<std::string> calls;
};

struct AnalyticsManagerTest : support::EngineTest {
    // The manager takes ownership of the bridge, and this reference stays usable only as long as
    // the manager lives. It is declared first because the manager is built from it.
    ScriptedBridge& bridge = *new ScriptedBridge;
    std::shared_ptr<IAnalyticsManager> manager =
        std::make_shared<Internal::BaseAnalyticsManager>(std::unique_ptr<ScriptedBridge>(&bridge));
};

TEST_F(AnalyticsManagerTest, QueuesUntilTheBridgeAnswersEvenAfterTheTimeOut) {
    // The first call's two seconds count for both: at 1.9 seconds the second task is still open
    // although it asked for one, and by 2.1 both have succeeded.
    const Task<> first = manager->Initialize(2);
    const Task<> second = manager->Initialize(1);
    manager->PushScreen("A");
    AnalyticsParameters parameters{{"n", 1}};
    manager->LogEvent("E", parameters);
    // The queued event must keep the parameters as they were at the call, hence n=1 in the list
    // below.
    parameters.Set("n", 2);

    RunSeconds(1.9);
    EXPECT_FALSE(first.IsDone() || second.IsDone());
    RunSeconds(0.2);
    EXPECT_TRUE(first.HasSucceeded() && second.HasSucceeded());
    EXPECT_THAT(bridge.calls, IsEmpty());

    // The answer comes after the time-out and still releases the queue in order. E gets the screen
    // A added, while the screen that F brings itself is kept.
    bridge.start.Complete(true);
    AnalyticsParameters ownScreen{{"screen", "mine"}};
    manager->LogEvent("F", ownScreen);
    EXPECT_TRUE(manager->PopScreen());
    // Popping the last screen reports that none is left; a pop with nothing to remove returns
    // false and sends nothing.
    EXPECT_FALSE(manager->PopScreen());
    EXPECT_THAT(bridge.calls, ElementsAre("@A", "E n=1 screen=A", "F screen=mine", "@none"));
}

TEST_F(AnalyticsManagerTest, SendsNothingAfterARefusal) {
    manager->PushScreen("A");
    const Task<> start = manager->Initialize(2);
    bridge.start.Complete(false);
    manager->LogEvent("E");

    EXPECT_TRUE(start.HasSucceeded());
    // Screens are still tracked after a refusal, so the pop succeeds although the bridge hears of
    // neither change.
    EXPECT_TRUE(manager->PopScreen());
    EXPECT_THAT(bridge.calls, IsEmpty());
}

TEST_F(AnalyticsManagerTest, AFailedStartEndsTheWaitWithoutFailingIt) {
    const Task<> start = manager->Initialize(2);
    bridge.start.Fail(std::make_exception_ptr(std::runtime_error("broken")));
    manager->LogEvent("E");

    EXPECT_TRUE(start.HasSucceeded());
    EXPECT_THAT(bridge.calls, IsEmpty());
}

TEST_F(AnalyticsManagerTest, AFailingQueuedCallEndsOnlyTheDraining) {
    // Draining stops at the throwing call, so the one queued behind it is lost. The exception does
    // not come out of Complete(), and later calls go straight to the bridge, where a throw does
    // reach the caller.
    for (const char* name : {"before", "poison", "behind"})
        manager->LogEvent(name);
    manager->Initialize(2).Forget();
    bridge.start.Complete(true);
    manager->LogEvent("later");

    EXPECT_THAT(bridge.calls, ElementsAre("before", "later"));
    EXPECT_THROW(manager->LogEvent("poison"), std::runtime_error);
}

TEST_F(AnalyticsManagerTest, SeveralManagersActAsOne) {
    struct Found : IAnalyticsEvent {
        std::string Name() const override { return "found"; }
        std::vector<AnalyticsParameterAttribute> Parameters() const override {
            // The repeated key keeps its first place but takes the last value, so value=0.5 comes
            // before rare.
            return {{"value", 1}, {"rare", true}, {"value", 0.5f}};
        }
    };
    MultiAnalyticsManager multi({std::make_shared<UnityAnalyticsManager>(), manager});
    const Task<> start = multi.Initialize(2);
    // The joint start is done only when the slowest manager is, here the one whose bridge has not
    // answered.
    EXPECT_FALSE(start.IsDone());
    bridge.start.Complete(true);
    EXPECT_TRUE(start.IsDone());

    manager->PushScreen("A");
    // One manager with a screen to pop is enough for true; the screen was pushed on this manager
    // alone.
    EXPECT_TRUE(multi.PopScreen());
    multi.LogEvent(Found());
    multi.PushGameLevel(3, "M");
    multi.PopGameLevel(true);
    // No level is open any more, so this call must add no fourth line to the log.
    multi.PopGameLevel(false);

    EXPECT_THAT(bridge.calls, ElementsAre("@A", "@none", "found value=0.5 rare=1"));
    EXPECT_THAT(log, ElementsAre("[found] [value=0.5] [rare=True]",
                                 "[Kestrune] PushGameLevel: [levelNo=3] [levelMode=M]",
                                 "[Kestrune] PopGameLevel: [levelNo=3] [levelMode=M] [winGame=True]"));
}

} // namespace
} // namespace Kestrune
