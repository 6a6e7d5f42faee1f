/*
 * Tests two components on live objects: one that fits a panel's anchors to the uncovered part of
 * the screen, and one that plays music through an audio source. The anchors are fractions of the
 * screen, and the chosen sizes give values that floats hold exactly, so they can be compared for
 * equality.
 */
#include "engine/Scene.h"
#include "framework/AudioPlayer.h"
#include "framework/SafeAreaLayer.h"
#include "support/EngineTest.h"

namespace Kestrune {
namespace {

using SafeAreaLayerTest = support::EngineTest;

TEST_F(SafeAreaLayerTest, FollowsTheSafeAreaAsItsSettingsSay) {
    struct Case {
        SafeAreaLayer::Settings settings;
        Rect anchors;
    };
    Screen::Current() = {.width = 1000, .height = 2000, .uncovered = Rect{{125, 250}, {1000, 1500}}};
    // Uncovered x from 125 of 1000 gives 0.125, and y from 250 to 1500 of 2000 gives 0.125 to
    // 0.75. Mirroring repeats the left inset on the right, 1 - 0.125 = 0.875, but leaves the
    // unequal vertical insets as they are.
    for (const Case& each : {Case{{}, {{0.125f, 0.125f}, {1, 0.75f}}},
                             Case{{.mirrorEnabled = true, .conformY = false}, {{0.125f, 0}, {0.875f, 1}}},
                             Case{{.mirrorEnabled = true, .conformX = false}, {{0, 0.125f}, {1, 0.75f}}}}) {
        const Ref<RectTransform> panel = Instantiate({"Panel",
                                                      [&](GameObject& root) {
                                                          // Called for its effect: it gives the object the
                                                          // rectangle that the layer needs.
                                                          RectTransform::Of(root);
                                                          root.Add<SafeAreaLayer>(each.settings);
                                                      }})
                                             .Get<RectTransform>();
        EXPECT_EQ((Rect{panel->anchorMin, panel->anchorMax}), each.anchors);
    }
}

TEST_F(SafeAreaLayerTest, AppliesAgainOnlyWhenTheScreenChanges) {
    RectTransform& panel = RectTransform::Of(Scenes::CreateObject("Panel"));
    panel.Object().Add<SafeAreaLayer>();
    Screen::Current().uncovered = Rect{{240, 0}, {600, 600}};
    RunFrames();
    // A new uncovered area alone changes nothing; a new width or height is what makes the layer
    // apply again. After the swap the screen is 960 wide, and 240 / 960 = 0.25.
    EXPECT_EQ(panel.anchorMin.x, 0);

    std::swap(Screen::Current().width, Screen::Current().height);
    RunFrames();
    EXPECT_EQ(panel.anchorMin.x, 0.25f);
}

TEST_F(SafeAreaLayerTest, DestroysAnObjectWithoutARectangle) {
    const Ref layer = Scenes::CreateObject("Bare").Add<SafeAreaLayer>();
    RunFrames();
    EXPECT_FALSE(layer);
    EXPECT_TRUE(Logged("Cannot apply safe area - no RectTransform found on Bare"));
}

using AudioPlayerTest = support::EngineTest;

TEST_F(AudioPlayerTest, TheSourcePlaysAtThePlayersVolumeTimesTheMusics) {
    GameObject& object = Scenes::CreateObject("Player");
    AudioSource& source = object.Add<AudioSource>();
    AudioPlayer& player = object.Add<AudioPlayer>(source);
    const ScriptableAudioInfo music(AudioClip("audio/menu-bg"), 0.5f);

    player.PlayMusic(music.Load().Result(), music.Volume());
    player.SetVolume(0.5f);
    player.SetLoop(true);
    player.PlaySound(AudioClip("audio/dig"), 0.1f);
    // 0.5 of the music times 0.5 of the player. The sound's own 0.1 touches neither the volume nor
    // the clip of the source.
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_EQ(source.clip, AudioClip("audio/menu-bg"));
    EXPECT_TRUE(source.IsPlaying() && source.loop && !source.mute);

    player.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace Kestrune
