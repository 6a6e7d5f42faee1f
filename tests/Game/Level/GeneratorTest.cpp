/*
 * Runs the game's own generator prefab over simple design rows and compares the items placed with
 * the goal it drew. Each map is instantiated, initialized, generated and read back by one helper,
 * then destroyed before the next. With nuggets of 500 as the sole good item, the expected count
 * follows from the goal alone.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/Generator/GenerateLevelManager.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/ServicesTest.h"

namespace Game {
namespace {

constexpr int GeneratedLevel = 12;

/// The game's generator over design rows of the test's own, which it puts into the game's tables.
class GeneratorTest : public ServicesTest {
protected:
    void SetUp() override {
        // The services must be up before their design tables can be overwritten.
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

    /// The tags of the items on the map.
    static std::multiset<ItemTag> Generate(GameObject*& root, int& goal) {
        root = &Instantiate(Resolve<IManagerPrefab>().GetLevelAutoGeneratePrefab(), Scenes::Root());
        GenerateLevelManager& generator = *root->Get<GenerateLevelManager>();
        generator.Initialize();
        generator.GenLevel(GeneratedLevel);
        goal = generator.Goal();
        std::multiset<ItemTag> tags;
        for (const Ref<ItemBase>& item : root->GetAllInChildren<ItemBase>())
            tags.insert(item->GetItemTag());
        return tags;
    }
};

TEST_F(GeneratorTest, GoodItemsMeetATargetDrawnFromOnePercentAndHarmfulOnesRoundUp) {
    int lowest = std::numeric_limits<int>::max();
    for (int map = 0; map < 5; ++map) {
        GameObject* root = nullptr;
        int goal = 0;
        const std::multiset<ItemTag> tags = Generate(root, goal);
        // The row allows 50 % of 2705, which is 1352 in whole gold.
        EXPECT_LE(goal, 2705 / 2);
        lowest = std::min(lowest, goal);
        // Items are added until the goal is met, so the count is the goal divided by 500, rounded
        // up: a goal of 1200 needs (1200 + 499) / 500 = 3 nuggets.
        EXPECT_EQ(tags.count(ItemTag::Gold500), static_cast<std::size_t>((goal + 499) / 500));
        // The harmful total of 2.5 is rounded up to three rocks.
        EXPECT_EQ(tags.count(ItemTag::Rock), 3u);
        root->Destroy();
        // Frames are run after Destroy so that the old map is gone before the next one is made.
        Drive().RunFrames();
    }
    // Min and Max of the row are both 50, so a draw between them would give about 1352 every time.
    // A goal below 1300 shows that the row's Min is not the lower end.
    EXPECT_LT(lowest, 1300) << "the target is drawn from 1 % upwards, not from its row's least";
}

TEST_F(GeneratorTest, ABoosterAddsToTheMapRatherThanThinningIt) {
    // Goals of up to four times 2705 need many nuggets, so counting their boosted value towards
    // the goal would visibly lower the number placed.
    Resolve<IDesignManager>().GetGeneralItemDesign(GeneratedLevel)->front() = Row("TotalMoney", 400, 400, 0);
    Resolve<IDatabaseManager>().Data().goldBooster = true;
    for (int map = 0; map < 3; ++map) {
        GameObject* root = nullptr;
        int goal = 0;
        const auto nuggets = static_cast<int>(Generate(root, goal).count(ItemTag::Gold500));
        EXPECT_EQ(nuggets, (goal + 499) / 500) << "as many as without the booster";
        // The boosted value is cut to whole gold for one nugget and then multiplied, as each item
        // is worth a whole number.
        EXPECT_EQ(Level().levelGoldValue,
                  nuggets * static_cast<int>(500 * Rewards::GoldBoosterAdditionPercentage))
            << "the record holds the map's worth, with the booster";
        root->Destroy();
        Drive().RunFrames();
    }
}

TEST_F(GeneratorTest, NoHarmfulItemsAreAskedForWithATotalOfZero) {
    std::vector<ItemGenerate>& general = *Resolve<IDesignManager>().GetGeneralItemDesign(GeneratedLevel);
    // TotalHarmful is the last row that SetUp writes, and TotalMoney the first; back and front
    // rely on that order.
    general.back() = Row("TotalHarmful", 0, 0, 0);
    GameObject* root = nullptr;
    int goal = 0;
    EXPECT_EQ(Generate(root, goal).count(ItemTag::Rock), 0u);
}

TEST_F(GeneratorTest, ATargetThatTheItemsCannotReachEndsWithAnError) {
    *Resolve<IDesignManager>().GetGoodItemDesign(GeneratedLevel) = {Row("TreasuryBag", 100, 100, 1000)};
    GameObject* root = nullptr;
    int goal = 0;
    // The limit of 1000 bags leaves plenty to place, yet none brings the goal nearer. The
    // generator must give up with an exception instead of adding bags without end.
    EXPECT_THROW(Generate(root, goal), std::runtime_error) << "bags are worth nothing until they are opened";
}

} // namespace
} // namespace Game
