/*
 * Plays level 12 with run-time generation switched on through the remote settings, and checks
 * which map the player ends up with. A test sets the design rows, reopens the level and looks for
 * the generator in the scene: if it is there the map was generated, otherwise the shipped layout
 * was loaded. The log and the recorded gold value are then compared with the items on the map.
 */
#include "Game/Configs/Names.h"
#include "Game/GamePlay/Generator/GenerateLevelManager.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/LevelFolder.h"
#include "engine/storage/Files.h"
#include "support/game/LevelTest.h"

namespace Game {
namespace {

constexpr int GeneratedLevel = 12;

/// Levels above 10 generated at run time, over design rows of the test's own, with a shipped layout of six
/// nuggets, worth 3000, to stand in for a map that cannot be won.
class GeneratedLevelTest : public support::LevelTest {
protected:
    void SetUp() override {
        // The settings file and the cloud path must be in place before Start, since the switch is
        // read while the services come up.
        engine::ReplaceFile(cloud.Path() / "remote-config.json", R"({"generate_level_runtime": true})");
        options.boot.cloud = cloud.Path().string();
        Start();
        std::vector<ItemData> nuggets;
        for (int i = 0; i < 6; ++i)
            nuggets.push_back(Item(ItemTag::Gold500, At(-50.f + 20.f * static_cast<float>(i), 4)));
        const std::string file = ItemDataLevel{"levelRandom.1", nuggets}.ToJson();
        // The layout is captured by value, because the registered function outlives this method.
        // It is registered before the game scene is awaited.
        Resources::Register(DesignPath::DefaultDataPath, [file] {
            return AssetsLevelDesign{
                {{-1, [file] { return std::vector{file}; }, "header\nlevelRandom.1.1,1,0"}}};
        });
        Drive().Until(Names::SceneGame);
        Await(GameStateType::Playing);
    }

    /// `good` alone, a rock, and a target of 1 % to `mostPercent` of 2705.
    static void SetRows(ItemTag good, float mostPercent) {
        const auto row = [](std::string name, float min, float max, int limit) {
            return ItemGenerate{.ItemTag = std::move(name), .Max = max, .Min = min, .Limit = limit};
        };
        // The getters return pointers to the game's own tables, so assigning through them replaces
        // the rows that the next map is made from.
        IDesignManager& design = Resolve<IDesignManager>();
        *design.GetGoodItemDesign(GeneratedLevel) = {row(std::string(NameOf(good)), 100, 100, 1000)};
        *design.GetHarmerItemDesign(GeneratedLevel) = {row("Rock", 0, 100, 100)};
        *design.GetGeneralItemDesign(GeneratedLevel) = {
            row("TotalMoney", mostPercent, mostPercent, 0), row("Distance_Good_Items_Character", 50, 50, 0),
            row("Distance_Harmer_Items_Character", 50, 50, 0), row("Distance_Items", 0.1f, 0.1f, 0),
            row("TotalHarmful", 1, 1, 0)};
    }

    void PlayLevel() {
        // Clearing the log keeps a message from an earlier map from satisfying a check on this
        // one.
        log.clear();
        CurrentRun().levelIndex = GeneratedLevel;
        Reopen();
    }

    // Harmful items are left out, so this is the gold the player can gain from the map.
    static int WorthOfMap() {
        int worth = 0;
        for (const Ref<ItemBase>& item : Scenes::Root().GetAllInChildren<ItemBase>())
            if (ItemHelper::IsGoodItem(item->GetItemTag()))
                worth += item->GetValue();
        return worth;
    }

    static bool IsGenerated() { return static_cast<bool>(Scenes::FindComponent<GenerateLevelManager>()); }

    support::TemporaryFolder cloud;
};

TEST_F(GeneratedLevelTest, AMapWorthLessThanTheGoalIncreaseGivesWayToAShippedLayout) {
    // Half of 2705 is a target of at most 1352, which three nuggets of 500 meet. A map worth 1500
    // at most is below the 2705 needed, so every such map is rejected.
    SetRows(ItemTag::Gold500, 50);
    PlayLevel();
    EXPECT_FALSE(IsGenerated());
    EXPECT_EQ(Tags(), std::vector<ItemTag>(6, ItemTag::Gold500));
    EXPECT_TRUE(Logged("The generated map cannot be won (without boosters it is worth "));
    // The record holds the worth of the shipped map, six times 500, not that of the rejected one.
    EXPECT_EQ(CurrentRun().levelGoldValue, 3000);

    // This is the other way to fail: the generator gives up before it has a map, and the same
    // fallback applies.
    SetRows(ItemTag::TreasuryBag, 50);
    PlayLevel();
    EXPECT_FALSE(IsGenerated()) << "bags are worth nothing until opened, so no target is reached";
    EXPECT_TRUE(Logged("cannot reach a target"));
}

TEST_F(GeneratedLevelTest, EveryMapPlayedHoldsTheGoalIncreaseAndTheRecordSaysWhatItHolds) {
    // Targets now reach 5410. One above 2500 takes six nuggets, worth 3000, and the map is kept; a
    // lower one gives at most 2500, and the shipped layout takes over.
    SetRows(ItemTag::Gold500, 200);
    std::set<bool> generated;
    for (int map = 0; map < 6; ++map) {
        PlayLevel();
        generated.insert(IsGenerated());
        EXPECT_GE(WorthOfMap(), 2705);
        EXPECT_EQ(CurrentRun().levelGoldValue, WorthOfMap());
    }
    // A set of bool is sorted, so this asks that both outcomes occurred among the six maps.
    EXPECT_THAT(generated, testing::ElementsAre(false, true)) << "targets of 1 % to 200 % fall either side";
}

} // namespace
} // namespace Game
