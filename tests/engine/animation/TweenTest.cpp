/*
 * Checks tweens, sequences and the animator by running engine frames and reading the object they
 * move. Callbacks append letters to a shared string, so a single comparison shows both which of
 * them fired and in what order.
 */
#include "engine/animation/Tween.h"

#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public support::EngineTest {
protected:
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    GameObject& object = Scenes::CreateObject("object");
    std::string notes;
};

TEST_F(TweenTest, EndsOnTheExactValueBeforeAllItsCallbacks) {
    float value = 0.1f;
    const Tween tween = Tweens::To(object, value, 0.7f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f);
    tween.OnStart(Note('s')).OnComplete([&] { notes += value == 0.7f ? 'a' : '?'; }).OnComplete(Note('b'));
    // Delay and duration are 30 frames each at 60 frames a second. Frame 29 is still inside the
    // delay, frame 59 is one short of the end, and frame 60 completes.
    RunFrames(29);
    EXPECT_EQ(value, 0.1f);
    RunFrames(30);
    EXPECT_EQ(notes, "s");
    RunFrames(1);
    EXPECT_EQ(notes, "sab");
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, ANestedSequenceFiresEverythingInOrderEvenInOneLongFrame) {
    const Sequence inner(object);
    inner.Append(Tweens::Rotate(object, 720, 0.02f).OnComplete(Note('a'))).OnComplete(Note('b'));
    Sequence(object)
        .Append(inner)
        .AppendInterval(0.02f)
        .AppendCallback(Note('c'))
        .Append(Tweens::LocalMove(object, {1, 2}, 0.02f))
        .OnComplete(Note('d'));
    // The steps take 0.06 seconds in all, so one frame of 0.1 has to pass through every one of
    // them and still fire each callback in its place.
    Engine::Current().RunFrame(0.1);
    EXPECT_EQ(notes, "abcd");
    EXPECT_EQ(object.LocalRotation(), 720);
    EXPECT_EQ(object.LocalPosition(), Vec2(1, 2));
}

TEST_F(TweenTest, JoinedTweensRunTogetherAndTheNextStartsFromTheirEnd) {
    Sequence(object)
        .Append(Tweens::Scale(object, {3, 3}, 1).SetEase(Ease::Linear))
        .Join(Tweens::Jump(object, {4, 0}, 2, 1, 1).SetEase(Ease::Linear))
        .Append(Tweens::PunchScale(object, 0.5f, 0.6f, 1, 1));
    RunSeconds(0.5);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3f);
    // Halfway, the jump is at the top of its arc: 2 of 4 across and its full height of 2 up.
    EXPECT_LT(glm::distance(object.Position(), Vec2(2, 2)), 1e-3f);
    RunSeconds(0.7);
    // This is 0.2 seconds into the punch. It adds its 0.5 to the 3 that the scale tween reached,
    // not to the scale of 1 at the time the sequence was built.
    EXPECT_NEAR(object.LocalScale().x, 3.5f, 1e-3f);
    RunSeconds(0.4);
    EXPECT_EQ(object.LocalScale(), Vec2(3, 3));
}

TEST_F(TweenTest, KillingOrLosingTheTargetFiresNothing) {
    GameObject& doomed = Scenes::CreateObject("doomed");
    Tweens::Scale(doomed, {2, 2}, 1).OnComplete(Note('x'));
    const Sequence sequence(object);
    // The callback kills the very sequence that is calling it. It captures the local handle by
    // reference, so the handle has to outlive the frames run below.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('y')).OnComplete(Note('z'));
    doomed.Destroy();
    RunSeconds(2);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AnAnimatorFollowsItsParameters) {
    Animator& animator = object.Add<Animator>();
    animator.AddState("rest", Clip::Once(0).Rotate(object, {{0, 0}}))
        .AddState("spin", Clip::Loop(1).Rotate(object, {{0, 0, Ease::Linear}, {1, 360}}))
        .AddState("nod", Clip::Once(0.5f).Rotate(object, {{0, 10}}), "rest")
        .AddBool("move", false, "spin", "rest")
        .AddTrigger("greet", "nod");

    animator.SetBool("move", true);
    RunSeconds(1);
    animator.SetBool("move", true);
    RunSeconds(0.25);
    EXPECT_NEAR(object.LocalRotation(), 90, 0.1f);
    animator.SetTrigger("greet");
    RunSeconds(0.25);
    EXPECT_EQ(object.LocalRotation(), 10);
    // The nod lasts half a second and then goes to the state named as its successor. That is rest,
    // even though "move" is still true.
    RunSeconds(0.5);
    EXPECT_EQ(object.LocalRotation(), 0);
    EXPECT_THROW(animator.SetTrigger("move"), std::invalid_argument);
}

} // namespace
} // namespace engine
