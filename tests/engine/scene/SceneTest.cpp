/*
 * Pins down the order in which scene objects run their hooks, and when destruction, scene loads,
 * routines and delayed calls take effect. A probe component logs each hook and can then run an
 * action from the test, so a test builds a few objects, runs frames and compares the whole log.
 * Since the expected lists are exact, a hook that is missing, doubled or out of order fails the
 * test.
 */
#include "engine/Scene.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Logs its hooks, and runs whatever a test has put under a hook's name.
class Probe : public Component {
public:
    std::map<std::string, Action> on;

private:
    // The line is logged before the action runs, so whatever the action logs follows it, even if
    // the action destroys the probe or throws.
    void Note(const std::string& hook) {
        Log::Info("{} {}", Object().Name(), hook);
        if (on.contains(hook))
            on[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public support::EngineTest {
protected:
    static Probe& AddProbe(const char* name) { return Scenes::CreateObject(name).Add<Probe>(); }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

TEST_F(SceneTest, ATemplateIsWiredBeforeItsHooksAndInactivePartsWait) {
    const Prefab prefab{"a", [](GameObject& root) {
                            // The action is set after the component is added and still runs,
                            // because the hooks wait until the whole template is built. By then
                            // the object is also in place, hence "at 3".
                            root.Add<Probe>().on["create"] = [&root] {
                                Log::Info("at {}", root.Position().x);
                            };
                            for (const char* name : {"later", "never"}) {
                                root.AddChild(name).Add<Probe>();
                                root.Find(name)->SetActive(false);
                            }
                        }};
    GameObject& object = Instantiate(prefab, {3, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("a create", "at 3"));
    object.Child(0).SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("later create", "a start", "later start", "a update", "later update"));
    object.DestroyImmediately();
    // The parent's hooks come before the child's. "never" was not activated, so it was not created
    // and has nothing to undo.
    EXPECT_THAT(TakeLog(), ElementsAre("a disable", "a destroy", "later disable", "later destroy"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndThenRefsThrow) {
    const Ref probe = AddProbe("a");
    probe->Object().Destroy();
    // Asking twice must not run the disable and destroy hooks twice. The object still gets its
    // start and update in this frame.
    probe->Object().Destroy();
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_THAT(log, ElementsAre("a create", "a start", "a update", "a disable", "a destroy"));
    EXPECT_THROW(probe->Object(), MissingObject);
}

TEST_F(SceneTest, AHookMayDestroySpawnAndThrow) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    AddProbe("c");
    RunFrames();
    a.on["update"] = [&] {
        a.Object().DestroyImmediately();
        b.Remove();
        AddProbe("d");
        throw std::runtime_error("oops");
    };
    log.clear();
    RunFrames();
    // The removed b gets no update, the exception does not keep c from its own, and d, born during
    // the updates, starts in this frame but is not updated yet.
    EXPECT_THAT(log, ElementsAre("a update", "a disable", "a destroy", "b disable", "b destroy", "d create",
                                 "Unhandled exception: oops", "c update", "d start"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
}

TEST_F(SceneTest, ALoadIsDeferredAndGoesInOrder) {
    Scenes::Register("Next", [](GameObject& root) { root.AddChild("new").Add<Probe>(); });
    Probe& first = AddProbe("first");
    AddProbe("second").on["destroy"] = [other = Ref(first)] { Log::Info("sees {}", other->Object().Name()); };
    const Ref survivor = Scenes::CreateObject("survivor");
    survivor->KeepAcrossScenes();
    Engine::Current().On(Phase::Layout, [] { Log::Info("layout"); });
    RunFrames();
    log.clear();

    []() -> Task<> {
        co_await Scenes::Load("Next");
        Log::Info("resumed in {}", Scenes::ActiveName());
    }()
                .Forget();
    EXPECT_THAT(log, IsEmpty());
    RunFrames();
    // Both destroy hooks run before either object is gone, so "second" can still reach "first".
    // The waiting task resumes once the new scene is created and laid out, but before its
    // components start.
    EXPECT_THAT(log, ElementsAre("first update", "second update", "first disable", "first destroy",
                                 "second disable", "second destroy", "sees first", "new create", "layout",
                                 "resumed in Next", "new start", "layout"));
    EXPECT_EQ(Scenes::Find("survivor"), survivor.Get());
    EXPECT_THROW(Scenes::Load("Nowhere").Result(), std::invalid_argument);
}

TEST_F(SceneTest, QuittingPausesTheComponentsBeforeItFlushes) {
    Engine::Current().On(Phase::Flush, [] { Log::Info("flush"); });
    AddProbe("a");
    Restart();
    // There is no "a start", because no frame ran before the restart.
    EXPECT_THAT(log, ElementsAre("a create", "a pause", "flush", "a disable", "a destroy"));
}

// Counts after the action has run, so a routine that stops itself there still counts that frame
// and ends at its next wait.
Routine CountFrames(int* count, Action eachFrame = [] {}) {
    for (;; ++*count) {
        co_await NextFrame();
        eachFrame();
    }
}

TEST_F(SceneTest, ARoutineEndsWithItsComponentOrWhenItStopsItself) {
    Probe& probe = AddProbe("a");
    int untilDestroyed = 0;
    int untilStopped = 0;
    probe.StartRoutine(CountFrames(&untilDestroyed));
    // Declared before the routine starts, so that the action can refer to the handle it is about
    // to be given.
    RoutineHandle handle;
    handle = probe.StartRoutine(CountFrames(&untilStopped, [&] { handle.Stop(); }));
    const Completion<> late;
    // The task is passed as a parameter, which the coroutine keeps in its own frame. A capture
    // would die with the temporary lambda at the end of this statement.
    probe.StartRoutine([](Task<> task) -> Routine {
        co_await task;
        ADD_FAILURE() << "resumed after its component";
    }(late.GetTask()));

    RunFrames(3);
    probe.Object().DestroyImmediately();
    late.Complete();
    RunFrames(3);
    EXPECT_EQ(untilDestroyed, 3);
    EXPECT_EQ(untilStopped, 1);
}

TEST_F(SceneTest, DelayedCallsRepeatWithoutDriftAndAreCancelledByName) {
    Probe& probe = AddProbe("a");
    int ticks = 0;
    int blinks = 0;
    const auto tick = [&] {
        if (++ticks == 100)
            probe.CancelInvoke("Tick");
    };
    probe.InvokeRepeating("Tick", tick, 0.025f, 0.025f);
    probe.Invoke("Blink", [&] { ++blinks; }, 3);
    RunSeconds(2.02);
    // 2.02 / 0.025 is 80.8, so 80 calls are due. Two seconds later 160 would be, but the call has
    // cancelled itself at 100.
    EXPECT_EQ(ticks, 80);
    RunSeconds(2);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(blinks, 1);
}

TEST_F(SceneTest, WorldPlacesHonourAMirroredAndTurnedParent) {
    GameObject& parent = Scenes::CreateObject("parent");
    parent.SetLocalPosition({1, 2});
    parent.SetLocalRotation(30);
    parent.SetLocalScale({-0.5f, 0.5f});
    GameObject& child = parent.AddChild("child");
    child.SetPosition({4, -1});
    child.SetRotation(75);
    // A parent cannot move below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);

    // Passing true keeps the child's place in the world, including the mirrored scale it had from
    // its parent. Moving the old parent afterwards must not shift it.
    child.SetParent(Scenes::Root(), true);
    parent.SetLocalPosition({9, 9});
    EXPECT_LT(glm::distance(child.Position(), Vec2(4, -1)), 1e-4f);
    EXPECT_LT(glm::distance(child.Scale(), Vec2(-0.5f, 0.5f)), 1e-4f);
    EXPECT_NEAR(child.Rotation(), 75, 1e-3f);
}

} // namespace
} // namespace engine
