#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/storage/Files.h"
#include "framework/ServiceLocator.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

/// A run of the shipped levels in which the testers' bot, switched on from the cheat panel, plays each level.
class BotRunTest : public support::GameTest {
protected:
    /// The level that the run has reached once the bot has played `levels` of them.
    int PlayRun(bool generate, int levels) {
        support::TemporaryFolder cloud;
        engine::ReplaceFile(cloud.Path() / "remote-config.json",
                            fmt::format(R"({{"generate_level_runtime": {}}})", generate));
        options.boot.cloud = cloud.Path().string();
        Start();
        Play("until SceneGame 40\nwait 1\ntap CheatButton 10\nuntil-gone PopupQuickNotify 5");
        for (int level = 0; level < levels; ++level)
            Play(R"(until SceneGame 30
                    wait 0.5
                    tap CheatToolsButton
                    tap tggAutoPlay
                    tap PopupCheat/btnClose
                    until SceneLoading 80
                    tap btnReward
                    until SceneMarket 20
                    tap SceneMarket/btnNext)");
        Play("until SceneGame 30");
        const int reached = Resolve<IDatabaseManager>().LevelData().levelIndex;
        Kill();
        std::filesystem::remove_all(dataDir.Path());
        std::filesystem::create_directory(dataDir.Path());
        return reached;
    }

    /// How many levels the bot rated, by the log line that it writes at each level's end.
    int Ratings() const {
        return static_cast<int>(std::ranges::count_if(log, [](const std::string& line) {
            return line.find("Min time pass level: ") != std::string::npos;
        }));
    }
};

TEST_F(BotRunTest, TheBotPlaysARunPastLevelElevenWithAndWithoutGeneratedLevels) {
    for (const bool generate : {false, true}) {
        log.clear();
        EXPECT_EQ(PlayRun(generate, 12), 13) << "generated: " << generate;
        EXPECT_EQ(Ratings(), 12);
        EXPECT_EQ(Logged("Spawn Harmful "), generate);
    }
}

} // namespace
} // namespace Game
