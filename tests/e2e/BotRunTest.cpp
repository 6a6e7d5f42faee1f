#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/DefaultCheatManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/UI/AutoPlay.h"
#include "engine/Scene.h"
#include "engine/storage/Files.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using enum GameStateType;

/// The testers' bot, switched on at the start of each level, plays a run from level 1 on the shipped
/// layouts. A level that it falls short of is passed with rubies, as a player would.
class BotRunTest : public support::GameTest {
protected:
    static IGamePlayManager& Level() { return Resolve<IGamePlayManager>(); }
    static LevelPlayData& Run() { return Resolve<IDatabaseManager>().LevelData(); }

    /// Plays until the run stands at `last`, and tells how many items each level started with.
    std::map<int, std::size_t> PlayUntil(int last) {
        passedWithRubies.clear();
        std::map<int, std::size_t> items;
        Start();
        for (Drive().Until("SceneGame"); Run().levelIndex < last; Drive().Until("SceneGame", 60)) {
            if (!Drive().RunUntil([] { return Level().CurrentGameState() == Playing; }))
                throw tools::DriverError("The level never started");
            items[Run().levelIndex] = Scenes::Root().GetAllInChildren<ItemBase>().size();
            DefaultCheatManager::SetAutoPlay(true);
            EXPECT_TRUE(Drive().Find("AutoPlay"));
            if (!Drive().RunUntil([] { return Level().CurrentGameState() != Playing; }, 100))
                throw tools::DriverError("The level never ended");
            if (Drive().RunUntil([] { return Level().CurrentGameState() == WaitingToRevive; }, 2)) {
                passedWithRubies.insert(Run().levelIndex);
                Resolve<IDatabaseManager>().Data().ruby = 1000;
                Level().SkipLevel(SkipLevelType::Ruby);
            }
            Drive().Tap("boardWin/btnReward");
            Drive().Until("SceneMarket");
            Drive().Tap("btnNext");
        }
        return items;
    }

    std::set<int> passedWithRubies;
};

TEST_F(BotRunTest, PlaysPastLevelElevenOnDesignedLayouts) {
    const std::map<int, std::size_t> items = PlayUntil(12);
    EXPECT_EQ(items.size(), 11u);
    for (const auto& [level, count] : items)
        EXPECT_GT(count, 8u) << level;
    EXPECT_TRUE(Logged("levelRandom.")) << "level 11 plays a layout of the folder Random";
    EXPECT_THAT(passedWithRubies, testing::Each(testing::Gt(3))) << "the bot earns the first goals itself";
}

TEST_F(BotRunTest, PlaysPastLevelElevenOnGeneratedMaps) {
    support::TemporaryFolder cloud;
    ReplaceFile(cloud.Path() / "remote-config.json", R"({"generate_level_runtime": true})");
    options.boot.cloud = cloud.Path().string();
    const std::map<int, std::size_t> items = PlayUntil(12);
    EXPECT_TRUE(Logged("Spawn Harmful")) << "level 11 is generated";
    EXPECT_GT(items.at(11), 8u);
}

} // namespace
} // namespace Game
