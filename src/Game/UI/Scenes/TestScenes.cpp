/*
 * Starts a dash from the object's present position, and plays a row of blips timed by a routine,
 * one per word of a text.
 */
#include "Game/UI/Scenes/TestScenes.h"

#include "Game/UI/Effects/AnimationPatterns.h"
#include "engine/core/Text.h"

namespace Game {

void TestAnimation::Test() {
    const Vec2 from = Object().Position();
    AnimationPatterns::Dash1(Object(), from, from + Vec2(value2, value3), value1);
}

void TestAudioTalking::Test() {
    // Without this, a second call would leave two rows of blips sounding at once.
    _run.Stop();
    _run = StartRoutine(Talk());
}

Routine TestAudioTalking::Talk() {
    // "one two three" gives three blips, with a wait after each, the last included.
    for (std::size_t words = Split(text, ' ').size(); words > 0; --words) {
        audioTalking->Play();
        co_await Delay(delay);
    }
}

} // namespace Game
