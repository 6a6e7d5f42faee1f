#include "Game/UI/Scenes/TestScenes.h"
#include "content/TestScenes.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "support/game/GameTest.h"

namespace engine {
namespace {

/// Each scene that a developer opens with --scene, and what its button does.
class TestScenesTest : public support::GameTest {
protected:
    void Open(const char* scene) {
        options.boot.scene = scene;
        Start();
        Drive().Until(std::string(scene) + "/Stage");
    }

    static int SoundsPlaying() {
        int playing = 0;
        for (GameObject* root : {&Scenes::Root(), &Scenes::PersistentRoot()})
            for (const Ref<AudioSource>& source : root->GetAllInChildren<AudioSource>())
                playing += source->IsPlaying();
        return playing;
    }
};

TEST_F(TestScenesTest, TheNumberRollsUpToItsEnd) {
    Open("SceneTest");
    Drive().Expect("txt", "0");
    Drive().Tap("btnStartCounting");
    Drive().RunFrames(3);
    EXPECT_NE(Drive().Text("txt"), "1000");
    Drive().Wait(2);
    Drive().Expect("txt", "1000");
}

TEST_F(TestScenesTest, TheNuggetDashesAndComesBack) {
    Open("TestAnimation");
    const Vec2 start = Drive().Get("nugget").Position();
    Drive().Tap("btnTest");
    Drive().Wait(2);
    const Vec2 there = Drive().Get("nugget").Position();
    EXPECT_GT(glm::distance(start, there), 1);
    Drive().Tap("btnTest");
    Drive().Wait(2);
    EXPECT_LT(glm::distance(start, Drive().Get("nugget").Position()), 0.01f);
}

TEST_F(TestScenesTest, EverySoundAndTheMusicPlay) {
    Open("TestAudio");
    Drive().Tap("btnLevelBg");
    EXPECT_GE(SoundsPlaying(), 1);
    Drive().Tap("btnStopMusic");
    Drive().Wait(3);
    EXPECT_EQ(SoundsPlaying(), 0);
    for (const char* sound : {"btnDig", "btnExplosive", "btnSound197"}) {
        Drive().Tap(sound);
        EXPECT_GE(SoundsPlaying(), 1) << sound;
    }
}

TEST_F(TestScenesTest, TheSpeakerBlipsOnceAWord) {
    Open("TestAudioTalking");
    const Game::TestAudioTalking& test =
        *Drive().Get("TestAudioTalking").GetInChildren<Game::TestAudioTalking>();
    const AudioSource& voice = *test.audioTalking->Object().Get<AudioSource>();
    // Each blip has a pitch of its own, and the first sounds at once, once the game has run for longer than
    // the least space between two blips.
    Drive().Wait(1);
    int blips = 0;
    float pitch = voice.pitch;
    Drive().Tap("btnTest");
    EXPECT_GE(SoundsPlaying(), 1);
    for (; Drive().RunUntil([&] { return voice.pitch != pitch; }, 0.5); ++blips)
        pitch = voice.pitch;
    EXPECT_EQ(blips, 8) << test.text;
    Drive().Wait(3);
    EXPECT_EQ(SoundsPlaying(), 0) << "eight words at 0.15 s each are over";
}

TEST_F(TestScenesTest, TheTypewriterTypesItsText) {
    Open("TestTextTypingV2");
    Drive().Expect("txt", "...");
    const Label& card = *Drive().Get("txt").Get<Label>();
    Drive().Tap("btnTest");
    Drive().Wait(0.3);
    const std::string typing = card.Text();
    Drive().Wait(10);
    EXPECT_THAT(Drive().Text("txt"), testing::StartsWith("There is gold in these hills"));
    EXPECT_NE(card.Text(), typing) << "the last characters fade in later";
}

} // namespace
} // namespace engine
