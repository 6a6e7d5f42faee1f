/*
 * Plays clips through audio sources and judges them by their playing state and by the samples of a
 * loopback output, so no sound hardware is needed. A test first chooses the output, silent or
 * loopback, and then plays; with loopback, game frames and mixed audio advance in equal steps.
 */
#include "engine/Scene.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public support::EngineTest {
protected:
    /// Runs the game and the mix side by side, and returns the loudest sample.
    float Listen(double seconds) {
        float peak = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            // Each game frame is matched by a sixtieth of a second of sound, which keeps clip time
            // and game time together.
            for (const float sample : AudioOutput::RenderLoopback(AudioOutput::LoopbackRate / 60))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    AudioSource& source = Scenes::CreateObject("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysForItsClipsLengthAtItsPitch) {
    // The variable is read when OpenAL Soft starts up, so it must be set before the device is
    // opened.
    setenv("ALSOFT_DRIVERS", "none", 1);
    AudioOutput::OpenDevice();
    source.clip = AudioClip("audio/pull");
    source.pitch = 2;
    source.Play();
    // Pitch 2 halves the playing time; the two checks fall 0.05 seconds either side of that
    // moment.
    RunSeconds(source.clip.Seconds() / 2 - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(source.clip);
    RunFrames();
    EXPECT_THAT(log, testing::ElementsAre("There is no sound device; the game will be silent."));
    EXPECT_THROW(AudioClip("audio/none"), std::runtime_error);
}

TEST_F(AudioTest, HeldAndStreamedClipsLoopUntilMutedOrStopped) {
    AudioOutput::OpenLoopback();
    source.loop = true;
    source.output = MixerGroup::Named("Music");
    for (const char* path : {"audio/pull", "audio/last-10s"}) {
        SCOPED_TRACE(path);
        source.clip = AudioClip(path);
        source.Play();
        // Listening half a second past the clip's end means that whatever is heard next comes from
        // a repeat.
        Listen(source.clip.Seconds() + 0.5);
        EXPECT_GT(Listen(1), 0.05f);

        source.output->SetFloat("Volume", -80);
        // The result is dropped: this only lets sound from before the change run out ahead of the
        // measurement.
        Listen(0.1);
        EXPECT_LT(Listen(1), 0.001f);
        EXPECT_TRUE(source.IsPlaying());

        // The volume goes back up first, so the silence that follows can only come from stopping.
        source.output->SetFloat("Volume", 0);
        source.Stop();
        EXPECT_LT(Listen(1), 0.001f);
    }
}

TEST_F(AudioTest, AOneShotIsHeardAndEndsWithItsObject) {
    AudioOutput::OpenLoopback();
    source.PlayOneShot(AudioClip("audio/prize-spin"));
    EXPECT_GT(Listen(0.5), 0.05f);
    source.Object().Destroy();
    Listen(0.1);
    EXPECT_LT(Listen(0.5), 0.001f);
}

} // namespace
} // namespace engine
