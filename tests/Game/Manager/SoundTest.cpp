/*
 * Plays sounds through a `DefaultManagerSound` and reads the outcome from the audio sources under
 * the persistent root, so the checks rest on what the engine plays. `StartService` builds the
 * manager over the singleton store, and a test must call it again after a restart to get a manager
 * that reads the saved volumes.
 */
#include "Game/Manager/DefaultManagerSound.h"
#include "Game/Manager/Saves/DataManagers.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using enum AudioFileName;

class SoundTest : public support::EngineTest {
protected:
    SoundTest() { StartService(); }

    void StartService() {
        sound.emplace(Singleton<GameDataManager>());
        sound->Initialize().Result();
    }

    /// What each source plays, oldest source first: the music, then the pool.
    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const auto& source : Scenes::PersistentRoot().GetAllInChildren<AudioSource>())
            clips.push_back(source->IsPlaying() ? source->clip.File().stem() : "");
        return clips;
    }

    std::optional<DefaultManagerSound> sound;
};

TEST_F(SoundTest, EffectsShareAPoolAndStopOnlyTheirOwnLatestPlay) {
    sound->PlayMusic(MenuBg);
    sound->PlaySfx(Pull, true);
    sound->PlaySfx(Pull, true);
    sound->PlaySfx(Unknown);
    sound->StopSfx(Unknown);
    // Silences the later "pull", the third source, which the dig below then reuses. The second
    // stop finds its play already over and leaves the older "pull" alone.
    sound->StopSfx(Pull);
    EXPECT_THAT(Playing(), ElementsAre("menu-bg", "pull", ""));

    sound->PlaySfx(Dig);
    sound->StopSfx(Pull);
    EXPECT_THAT(Playing(), ElementsAre("menu-bg", "pull", "dig"));

    sound->StopMusic();
    // Five seconds outlast the dig, while "pull", started with `true`, plays on.
    RunSeconds(5);
    EXPECT_THAT(Playing(), ElementsAre("", "pull", ""));
}

TEST_F(SoundTest, EachSwitchSilencesItsOwnFamilyAndSurvivesAKill) {
    sound->SetSfxVolume(0);
    KillAndRestart();
    StartService();
    EXPECT_EQ(sound->GetSfxVolume(), 0);
    EXPECT_EQ(sound->GetMusicVolume(), 1);

    sound->PlaySfx(Dig);
    const auto sources = Scenes::PersistentRoot().GetAllInChildren<AudioSource>();
    EXPECT_EQ(sources.at(0)->output->Gain(), 1);
    EXPECT_EQ(sources.at(1)->output->Gain(), 0);

    sound->SetSfxVolume(1);
    // Half volume gives gain 0 below, not 0.5: the setting works as a switch, and it reaches
    // sources that already exist.
    sound->SetMusicVolume(0.5f);
    EXPECT_EQ(sources[0]->output->Gain(), 0);
    EXPECT_EQ(sources[1]->output->Gain(), 1);
}

} // namespace
} // namespace Game
