#include "Game/GamePlay/Generator/GenerateLevelManager.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/ServicesTest.h"

namespace Game {
namespace {

constexpr int GeneratedLevel = 12;

/// The game's generator, several times in one process, over rows of the test's own in the game's tables.
class GeneratorTest : public ServicesTest {
protected:
    void SetUp() override {
        StartToMenu();
        IDesignManager& design = Resolve<IDesignManager>();
        *design.GetGoodItemDesign(GeneratedLevel) = {Row("Gold500", 100, 100, 100)};
        *design.GetHarmerItemDesign(GeneratedLevel) = {Row("Rock", 0, 100, 100)};
        *design.GetGeneralItemDesign(GeneratedLevel) = {
            Row("TotalMoney", 50, 50, 0), Row("Distance_Good_Items_Character", 50, 50, 0),
            Row("Distance_Harmer_Items_Character", 50, 50, 0), Row("Distance_Items", 0.1f, 0.1f, 0),
            Row("TotalHarmful", 2.5f, 2.5f, 0)};
    }

    static ItemGenerate Row(std::string name, float min, float max, int limit) {
        return {.ItemTag = std::move(name), .Max = max, .Min = min, .Limit = limit};
    }

    /// A map's target, and how many nuggets it took besides its three rocks; the map goes again.
    std::pair<int, std::size_t> Generate() {
        GameObject& root =
            Instantiate(Resolve<IManagerPrefab>().GetLevelAutoGeneratePrefab(), Scenes::Root());
        GenerateLevelManager& generator = *root.Get<GenerateLevelManager>();
        generator.Initialize();
        generator.GenLevel(GeneratedLevel);
        const std::pair map{generator.Goal(), root.GetAllInChildren<ItemBase>().size() - 3};
        root.Destroy();
        Drive().RunFrames();
        return map;
    }
};

TEST_F(GeneratorTest, TheTargetIsDrawnFromOnePercentOfTheGoalIncreaseUpToTheRowsMost) {
    int lowest = std::numeric_limits<int>::max();
    for (int map = 0; map < 5; ++map) {
        const auto [goal, nuggets] = Generate();
        EXPECT_LE(goal, 2705 / 2);
        EXPECT_EQ(nuggets, static_cast<std::size_t>((goal + 499) / 500));
        lowest = std::min(lowest, goal);
    }
    EXPECT_LT(lowest, 1300) << "the target is drawn from 1 % upwards, not from its row's least";
}

} // namespace
} // namespace Game
