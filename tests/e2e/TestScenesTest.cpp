/*
 * Boots the game straight into a developer's scene, presses its buttons and checks the rolling
 * number, the dash, the sounds, the talk and the typed text. Each test calls Open first, and has
 * to Quit before it opens another scene.
 */
#include "Game/UI/Scenes/TestScenes.h"
#include "engine/audio/AudioSource.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

/// A developer's scene, opened with `--scene`.
class TestScenesTest : public support::GameTest {
protected:
    void Open(const char* scene) {
        // The name serves twice: as the boot option, which must be set before Start, and as the
        // object to wait for.
        options.boot.scene = scene;
        Start();
        Play(fmt::format("until {}\nwait 1", scene));
    }
};

TEST_F(TestScenesTest, TheNumberRollsUpToItsEnd) {
    Open("SceneTest");
    Play("tap btnStartCounting\nwait 0.3");
    // A value strictly between the ends shows that the number rolls and does not jump.
    const int midway = std::stoi(Play("text txt"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    Play("wait 5\nexpect txt 1000");
    EXPECT_FALSE(Drive().Find("SceneMenu"));
}

TEST_F(TestScenesTest, TheDashMovesItsPictureAndBringsItToRest) {
    Open("TestAnimation");
    const GameObject& nugget = Drive().Get("nugget");
    const engine::Vec2 start = nugget.Position();
    Play("tap btnTest\nwait 3");
    const engine::Vec2 end = nugget.Position();
    EXPECT_GT(glm::distance(start, end), 1);
    // Another second must not move it at all, so the comparison is exact.
    Play("wait 1");
    EXPECT_EQ(nugget.Position(), end);
}

TEST_F(TestScenesTest, EveryMusicAndSoundButtonPlaysIt) {
    Open("TestAudio");
    Play("tap btnLevelBg\nwait 0.2");
    EXPECT_EQ(PlayingSounds({"audio/level-bg"}), 1);
    Play("tap btnStopMusic\nwait 0.5");
    EXPECT_EQ(PlayingSounds({"audio/level-bg"}), 0);
    for (const auto& [button, clip] : {std::pair("btnDig", "audio/dig"),
                                       {"btnExplosive", "audio/explosive"},
                                       {"btnSound197", "audio/sound-197"}}) {
        Play(fmt::format("tap {}\nwait 0.1", button));
        EXPECT_EQ(PlayingSounds({clip}), 1) << button;
    }
}

TEST_F(TestScenesTest, TheTalkBlipsOnceAWordAndTheTypewriterTypesItsText) {
    Open("TestAudioTalking");
    const TestAudioTalking& test = *Drive().Get("TestAudioTalking").GetInChildren<TestAudioTalking>();
    const AudioSource& voice = *test.audioTalking->Object().Get<AudioSource>();
    // Each blip has a pitch of its own, and the first sounds at once.
    int blips = 0;
    float pitch = voice.pitch;
    Drive().Tap("btnTest");
    // Counts changes of pitch until half a second passes without one. Two blips in a row with
    // equal pitch would count as one.
    for (; Drive().RunUntil([&] { return voice.pitch != pitch; }, 0.5); ++blips)
        pitch = voice.pitch;
    EXPECT_EQ(blips, 8) << test.text;
    Quit();

    Open("TestTextTypingV2");
    const std::string content = Drive().Get("TestTextTypingV2").GetInChildren<TestTextTypingV2>()->content;
    const Label& card = *Drive().Get("card/txt").Get<Label>();
    Play("tap btnTest\nwait 0.3");
    // A copy of the text as it stands early on, while `card` goes on showing the live one.
    const std::string typing = card.Text();
    EXPECT_EQ(Play("text card/txt"), content + "\n");
    Play("wait 10");
    EXPECT_NE(card.Text(), typing) << "the last characters fade in later";
}

} // namespace
} // namespace Game
