#include "Game/GamePlay/Generator/GeneratorDesign.h"
#include "Game/Configs/Names.h"
#include "Game/Manager/DesignManager.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

std::string Table(const Rows& rows) {
    nlohmann::json table = nlohmann::json::array();
    for (const auto& [name, cell] : rows)
        table.push_back({{"ItemTag", name}, {"LevelRandom", cell}});
    return table.dump();
}

class GeneratorDesignTest : public support::EngineTest {
protected:
    void Load(const Rows& good, const Rows& harmful) {
        const AssetsDesignRandomLevel tables{Table(good), Table(harmful),
                                             Table({{"TotalMoney", "200-400,10,0"},
                                                    {"Distance_Good_Items_Character", "30-50,2,0"},
                                                    {"Distance_Harmer_Items_Character", "40-60,2,0"},
                                                    {"Distance_Items", "0.1-0.2,0.04,0"},
                                                    {"TotalHarmful", "5-8,1,0"}})};
        Resources::Register(DesignPath::AutoRandomLevelDesignPath, [tables] { return tables; });
        design.LoadDesignRandomLevel();
    }

    static std::vector<float> Field(const std::vector<ItemGenerate>& rows, float ItemGenerate::* field) {
        std::vector<float> values;
        for (const ItemGenerate& row : rows)
            values.push_back(row.*field);
        return values;
    }

    DesignManager design;
};

TEST_F(GeneratorDesignTest, TheRampSpendsItsStepsOnTheThresholdsFromTheLastButOneUp) {
    Load({{"Gold50", "30-40,2,5"},
          {"Gold100", "60-70,2,5"},
          {"Gold250", "85-90,2,5"},
          {"Gold500", "95-98,2,5"},
          {"Diamond", "100-100,0,5"}},
         {{"Stone", "30-40,5,5"}, {"Rock", "60-70,5,5"}, {"Tnt", "100-100,0,5"}});
    GeneratorDesign(design, 13).SetDifficulty(13);
    EXPECT_THAT(Field(*design.GetGoodItemDesign(13), &ItemGenerate::Min),
                testing::ElementsAre(30, 60, 87, 98, 100));
    EXPECT_THAT(Field(*design.GetHarmerItemDesign(13), &ItemGenerate::Max),
                testing::ElementsAre(35, 60, 100));
}

TEST_F(GeneratorDesignTest, TheGeneralRowsMoveWithinTheirRangesAndTheRampAddsUpOverAProcess) {
    Load({{"Gold50", "30-40,2,5"}, {"Diamond", "100-100,0,5"}}, {{"Rock", "100-100,0,5"}});
    GeneratorDesign first(design, 11);
    first.SetDifficulty(11);
    EXPECT_EQ(first.TotalMoney().Max, 390);
    EXPECT_EQ(first.GoodPercentTop(), 48);
    EXPECT_EQ(first.HarmfulPercentTop(), 42);
    EXPECT_FLOAT_EQ(first.Spacing(), 0.16f);
    EXPECT_EQ(first.HarmfulTotal(), 6);

    // A later level of the same process starts where the earlier one left the rows.
    GeneratorDesign(design, 15).SetDifficulty(15);
    const GeneratorDesign later(design, 15);
    EXPECT_EQ(later.TotalMoney().Max, 340);
    EXPECT_EQ(later.HarmfulTotal(), 8) << "but never beyond the range";
    EXPECT_FLOAT_EQ(later.Spacing(), 0.1f);
}

TEST_F(GeneratorDesignTest, ALevelWithoutItsTablesCannotBeGenerated) {
    EXPECT_THROW(GeneratorDesign(design, 11), std::runtime_error);
    Load({{"Gold50", "30-40,2,5"}}, {{"Rock", "100-100,0,5"}});
    const AssetsDesignRandomLevel noGeneral{Table({{"Gold50", "30-40,2,5"}}),
                                            Table({{"Rock", "100-100,0,5"}}),
                                            Table({{"TotalMoney", "200-400,10,0"}})};
    Resources::Register(DesignPath::AutoRandomLevelDesignPath, [noGeneral] { return noGeneral; });
    design.LoadDesignRandomLevel();
    EXPECT_THROW(GeneratorDesign(design, 11), std::runtime_error);
}

TEST_F(GeneratorDesignTest, ADrawKeepsToTheLimitsAndThenFallsBackOnMice) {
    Load({{"Gold50", "50-0,0,2"}, {"Nonsense", "100-0,0,9"}}, {{"Rock", "0-100,0,1"}});
    const GeneratorDesign draws(design, 11);
    std::map<ItemTag, int> placed;
    const GeneratorDesign::Census census = [&placed](ItemTag tag) { return placed[tag]; };
    for (int draw = 0; draw < 60; ++draw)
        ++placed[draws.GetRandomGoodItemTag(census)];
    EXPECT_EQ(placed[ItemTag::Gold50], 2);
    EXPECT_EQ(placed[ItemTag::Hook], 9) << "a name that is no tag";
    EXPECT_EQ(placed[ItemTag::MouseDiamond], 49);

    EXPECT_EQ(draws.GetRandomHarmfulItemTag(census), ItemTag::Rock);
    ++placed[ItemTag::Rock];
    EXPECT_EQ(draws.GetRandomHarmfulItemTag(census), ItemTag::Mouse);
}

TEST_F(GeneratorDesignTest, RowsWithoutALimitOrThresholdsAreLeftOutAndANoneLeftIsAnError) {
    Load({{"Gold50", "50-100,1,0"}, {"Gold100", "0-0,1,3"}}, {{"Rock", "100-100,0,5"}});
    const GeneratorDesign unusable(design, 11);
    EXPECT_THROW(unusable.GetRandomGoodItemTag([](ItemTag) { return 0; }), std::runtime_error);
}

} // namespace
} // namespace Game
