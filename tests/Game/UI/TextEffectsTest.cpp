/*
 * Runs the text effects and the counting blip on engine time and checks the first, middle and
 * final states. Make() puts an effect on a fresh label, a test starts it and listens to its
 * events, and RunSeconds() lets it play out. The blip test instead plays one object several times
 * with different rests between.
 */
#include "Game/UI/Effects/TextEffects.h"
#include "Game/UI/Effects/Blips.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class TextEffectsTest : public support::EngineTest {
protected:
    /// An effect on a label of its own, 200 wide.
    template <class Effect>
    Effect& Make() {
        const Prefab prefab{"text", [](GameObject& object) {
                                // The fixed width and the wrapping make a long text run over
                                // several lines, which the bubble test relies on.
                                RectTransform::Of(object).sizeDelta = {200, 10};
                                object.Add<Effect>().txt = object.Add<Label>("old", TextStyle{.wrap = true});
                            }};
        return *Instantiate(prefab).template Get<Effect>();
    }
};

TEST_F(TextEffectsTest, ARollUpTakesEqualStepsAndEndsOnItsTarget) {
    struct Case {
        int from, to, steps;
        const char* first;
    };
    constexpr int Most = std::numeric_limits<int>::max();
    // A roll takes at most 30 steps here. From 100 to 400 each adds 10, so 110 comes first; 0 to
    // 29 takes 29 steps of 1; 0 to 61 goes by 2 and the last step makes up the odd 1. An equal or
    // lower target shows at once without a step, and the last case must not count past the largest
    // int.
    for (const Case& roll : {Case{100, 400, 30, "110"}, Case{0, 29, 29, "1"}, Case{0, 61, 30, "2"},
                             Case{5, 5, 0, "5"}, Case{9, 3, 0, "3"}, Case{Most - 1, Most, 1, "2147483647"}}) {
        NumberCounting& counter = Make<NumberCounting>();
        int steps = 0;
        counter.onCount.Connect([&steps] { ++steps; });
        counter.Counting(roll.from, roll.to);
        EXPECT_EQ(counter.txt->Text(), roll.first);
        RunSeconds(1);
        EXPECT_EQ(counter.txt->Text(), std::to_string(roll.to));
        EXPECT_EQ(steps, roll.steps) << roll.from << " to " << roll.to;
    }
}

TEST_F(TextEffectsTest, ANewRollUpReplacesTheRunningOne) {
    NumberCounting& counter = Make<NumberCounting>();
    counter.Counting(0, 3000);
    // Were the first roll still running, it would write its larger numbers over the 3.
    counter.Counting(1, 3);
    RunSeconds(1);
    EXPECT_EQ(counter.txt->Text(), "3");
}

TEST_F(TextEffectsTest, TypingGoesByWholeCharacters) {
    TextTyping& typing = Make<TextTyping>();
    typing.characterPerFrame = 3;
    std::vector<std::string> shown;
    typing.wordEvent.Connect([&] { shown.push_back(typing.txt->Text()); });
    typing.SetText("Thợ mỏ!");
    RunSeconds(1);
    // Three characters at a time give 3, 6 and then the remaining 1. The accented letters take
    // several bytes in UTF-8, so counting bytes would cut them apart. The event comes after the
    // label has changed, as the listener reads the new text.
    EXPECT_THAT(shown, ElementsAre("Thợ", "Thợ mỏ", "Thợ mỏ!"));
}

TEST_F(TextEffectsTest, AFadeInLaysOutTheWholeTextFirstAndEndsOpaque) {
    TextTypingV2& typing = Make<TextTypingV2>();
    typing.SetText("ỏk");
    // Transparent letters already take up their room, so the lines do not shift while the text
    // fades in.
    EXPECT_EQ(typing.txt->Text(), "<color=#FFFFFF00>ỏ</color><color=#FFFFFF00>k</color>");
    RunSeconds(1);
    EXPECT_EQ(typing.txt->Text(), "<color=#FFFFFFFF>ỏ</color><color=#FFFFFFFF>k</color>");
    // Parts are clamped to 0 to 1 and rounded: 0.5 becomes 80 and -1 becomes 00.
    EXPECT_EQ(TextTypingV2::ColorToHex({1, 0.5f, -1, 0}), "#FF800000");

    typing.resizeRect = RectTransform::Of(Scenes::CreateObject("bubble"));
    typing.SetText("A speech that needs a good many lines in so narrow a box, and makes its bubble grow");
    RunFrames(2);
    EXPECT_GT(typing.resizeRect->Size().y, typing.minY);

    typing.SetText("");
    RunSeconds(1);
    EXPECT_EQ(typing.txt->Text(), "");
    EXPECT_EQ(typing.resizeRect->Size().y, typing.minY);
}

TEST_F(TextEffectsTest, OnlyATextOfFourCharactersOrMoreSpeaks) {
    TextTypingV2& typing = Make<TextTypingV2>();
    int words = 0;
    typing.wordEvent.Connect([&words] { ++words; });
    typing.SetText("...");
    RunSeconds(1);
    EXPECT_EQ(words, 0);

    typing.SetText("twelve chars");
    RunSeconds(1);
    EXPECT_GE(words, 4);
    EXPECT_LE(words, 7);
}

TEST_F(TextEffectsTest, TheCountingBlipClimbsAtALimitedRateAndStartsLowAfterARest) {
    const Prefab prefab{"blip", [](GameObject& object) {
                            object.Add<AudioCounting>().beepSound = AudioClip("audio/count-blip");
                        }};
    const GameObject& object = Instantiate(prefab);
    // The rows build on each other. The play after 0.05 comes too soon and leaves the pitch alone,
    // the one 0.1 later climbs by 0.01, and a rest of 0.6 starts again at 0.91.
    for (const auto& [rest, pitch] : {std::pair{1.0, 0.91f}, {0.05, 0.91f}, {0.1, 0.92f}, {0.6, 0.91f}}) {
        RunSeconds(rest);
        object.Get<AudioCounting>()->Play();
        EXPECT_FLOAT_EQ(object.Get<AudioSource>()->pitch, pitch) << "after " << rest;
    }
}

} // namespace
} // namespace Game
