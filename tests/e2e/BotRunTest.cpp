#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/storage/Files.h"
#include "framework/ServiceLocator.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

/// A run of the shipped levels in which the testers' bot, switched on from the cheat panel, plays each level.
/// A level that it falls short of is passed with rubies, as a player would.
class BotRunTest : public support::GameTest {
protected:
    struct Run {
        int reached = 0;
        std::set<int> passedWithRubies;
    };

    Run PlayRun(bool generate, int levels) {
        support::TemporaryFolder cloud;
        engine::ReplaceFile(cloud.Path() / "remote-config.json",
                            fmt::format(R"({{"generate_level_runtime": {}}})", generate));
        options.boot.cloud = cloud.Path().string();
        Start();
        Play("until SceneGame 40\nwait 1\ntap CheatButton 10\nuntil-gone PopupQuickNotify 5");
        Run run;
        for (int level = 0; level < levels; ++level) {
            Play("until SceneGame 30\nwait 0.5\ntap CheatToolsButton\ntap tggAutoPlay\ntap "
                 "PopupCheat/btnClose");
            if (!Drive().RunUntil([] { return State() != GameStateType::Playing; }, 80))
                throw tools::DriverError("The level never ended");
            if (Drive().RunUntil([] { return State() == GameStateType::WaitingToRevive; }, 2)) {
                run.passedWithRubies.insert(Saved().LevelData().levelIndex);
                Saved().Data().ruby = 1000;
                Play("tap PopupContinue/btnRuby");
            }
            Play("until SceneLoading 5\ntap btnReward\nuntil SceneMarket 20\ntap SceneMarket/btnNext");
        }
        Play("until SceneGame 30");
        run.reached = Saved().LevelData().levelIndex;
        Kill();
        std::filesystem::remove_all(dataDir.Path());
        std::filesystem::create_directory(dataDir.Path());
        return run;
    }

    static IDatabaseManager& Saved() { return Resolve<IDatabaseManager>(); }
    static GameStateType State() { return Resolve<IGamePlayManager>().CurrentGameState(); }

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
        const Run run = PlayRun(generate, 12);
        EXPECT_EQ(run.reached, 13) << "generated: " << generate;
        EXPECT_THAT(run.passedWithRubies, testing::Each(testing::Gt(3)))
            << "the bot earns the first goals itself";
        EXPECT_EQ(Ratings(), 12);
        EXPECT_EQ(Logged("Spawn Harmful "), generate);
    }
}

} // namespace
} // namespace Game
