/*
 * Checks how the design rows grow harder with the level and how item tags are drawn from them. The
 * tests hand GeneratorDesign tables of their own, call SetDifficulty or draw, and read the numbers
 * back. As the design works on the tables in place, changes made through one design show in every
 * other built on the same tables, and the order of calls matters.
 */
#include "Game/GamePlay/Generator/GeneratorDesign.h"

#include "support/EngineTest.h"

namespace Game {
namespace {

/// Rows for a level, as (min, max, offset, limit).
using Rows = std::vector<ItemGenerate>;

ItemGenerate Row(std::string name, float min, float max, float offset, int limit = 5) {
    return {.ItemTag = std::move(name), .Max = max, .Min = min, .Offset = offset, .Limit = limit};
}

/// The generator's tables for one folder, which it changes in place.
struct Tables final : IDesignManager {
    Task<bool> Initialize() override { co_return true; }
    DesignLevel GetDesignLevel(int, int) override { return {}; }
    std::string GetCurLevelName() const override { return ""; }
    std::optional<std::string> GetLevelFolder() const override { return {}; }
    void RateAndSave(int, int, const std::string&, int) override {}
    void LoadDesignRandomLevel() override {}
    std::vector<ItemGenerate>* GetGoodItemDesign(int) override { return &good; }
    std::vector<ItemGenerate>* GetHarmerItemDesign(int) override { return &harmful; }
    // An empty optional becomes a null pointer, the way a missing table looks to the design.
    std::vector<ItemGenerate>* GetGeneralItemDesign(int) override { return general ? &*general : nullptr; }

    Rows good{Row("Gold50", 30, 40, 2), Row("Gold100", 60, 70, 2), Row("Gold250", 85, 90, 2),
              Row("Diamond", 95, 98, 2), Row("Gold500", 100, 100, 0)};
    Rows harmful{Row("Rock", 30, 40, 5), Row("Tnt", 60, 70, 5), Row("Skull", 100, 100, 0)};
    std::optional<Rows> general{{Row("TotalMoney", 80, 120, 10),
                                 Row("Distance_Good_Items_Character", 30, 50, 5),
                                 Row("Distance_Harmer_Items_Character", 20, 30, 4),
                                 Row("Distance_Items", 0.2f, 0.5f, 0.1f), Row("TotalHarmful", 2.5f, 6, 1)}};
};

/// The draws need the engine's source of chance.
using GeneratorDesignTest = support::EngineTest;

// The pointer to member selects which end of the rows to collect, as good rows ramp on Min and
// harmful ones on Max.
std::vector<float> Column(const Rows& rows, float ItemGenerate::* end) {
    std::vector<float> numbers;
    for (const ItemGenerate& row : rows)
        numbers.push_back(row.*end);
    return numbers;
}

TEST_F(GeneratorDesignTest, TheRampSpendsItsStepsFromTheLastButOneRowUpwards) {
    Tables tables;
    // Level 13 gives three steps. Good: Diamond's Min goes from 95 to 97, then to its Max of 98,
    // and the third step lifts Gold250 from 85 to 87. Harmful: Tnt's Max falls from 70 to 65 and
    // 60, its Min, and Rock's from 40 to 35. The last rows stay as they are.
    GeneratorDesign(tables, 13).SetDifficulty(13);
    EXPECT_THAT(Column(tables.good, &ItemGenerate::Min), testing::ElementsAre(30, 60, 87, 98, 100));
    EXPECT_THAT(Column(tables.harmful, &ItemGenerate::Max), testing::ElementsAre(35, 60, 100));
}

TEST_F(GeneratorDesignTest, GeneralRowsMoveWithinTheirRangeAndEveryLevelRampsOnTheLastOne) {
    Tables tables;
    GeneratorDesign design(tables, 11);
    // Level 11 is one step of each row's offset. Money, the good items' distance and the spacing
    // come down from Max (120 to 110, 50 to 45, 0.5 to 0.4); the harmful distance and total go up
    // from Min (20 to 24, 2.5 to 3.5).
    design.SetDifficulty(11);
    EXPECT_EQ(design.TotalMoney().Max, 110);
    EXPECT_EQ(design.GoodPercentTop(), 45);
    EXPECT_EQ(design.HarmfulPercentTop(), 24);
    EXPECT_FLOAT_EQ(design.Spacing(), 0.4f);
    EXPECT_EQ(design.HarmfulTotal(), 3.5f);

    // The rows are the tables' own, so level 15 starts where level 11 left them.
    GeneratorDesign(tables, 15).SetDifficulty(15);
    // Five more steps would take 110 to 60, 24 to 44 and 3.5 to 8.5, so all three stop at the end
    // of their range. The older design sees this because it reads the shared rows.
    EXPECT_EQ(design.TotalMoney().Max, 80) << "not below its min";
    EXPECT_EQ(design.HarmfulPercentTop(), 30) << "not above its max";
    EXPECT_EQ(design.HarmfulTotal(), 6);
    EXPECT_EQ(tables.general->front().Max, 80);
}

TEST_F(GeneratorDesignTest, ADrawKeepsToTheLimitsAndThenFallsBackOnMice) {
    Tables tables;
    // Good rows are drawn by Min as a rising threshold, so Max may be 0 here: Gold50 covers the
    // lower half and the second row the rest.
    tables.good = {Row("Gold50", 50, 0, 0, 2), Row("Nonsense", 100, 0, 0, 9)};
    GeneratorDesign design(tables, 11);
    std::map<ItemTag, int> placed;
    // The census refers to the map, so each draw sees the items counted by the draws before it.
    const GeneratorDesign::Census census = [&placed](ItemTag tag) { return placed[tag]; };
    for (int draw = 0; draw < 60; ++draw)
        ++placed[design.GetRandomGoodItemTag(census)];
    EXPECT_EQ(placed[ItemTag::Gold50], 2);
    EXPECT_EQ(placed[ItemTag::Hook], 9) << "a name that is no tag";
    // The 60 draws less the limits of 2 and 9 leave 49 for the fallback.
    EXPECT_EQ(placed[ItemTag::MouseDiamond], 49);

    // Harmful rows are drawn by Max instead. One Rock uses up the limit, and the next draw falls
    // back on Mouse.
    tables.harmful = {Row("Rock", 0, 100, 0, 1)};
    GeneratorDesign harmful(tables, 11);
    EXPECT_EQ(harmful.GetRandomHarmfulItemTag(census), ItemTag::Rock);
    ++placed[ItemTag::Rock];
    EXPECT_EQ(harmful.GetRandomHarmfulItemTag(census), ItemTag::Mouse);
}

TEST_F(GeneratorDesignTest, MissingTablesOrRowsAndEmptyListsAreErrors) {
    Tables tables;
    // This removes TotalHarmful. One absent row is enough for the constructor to throw, as is an
    // absent table.
    tables.general->pop_back();
    EXPECT_THROW(GeneratorDesign(tables, 11), std::runtime_error);
    tables.general.reset();
    EXPECT_THROW(GeneratorDesign(tables, 11), std::runtime_error);

    Tables unusable;
    // Neither row can be drawn: the first has a limit of 0, the second a threshold of 0. The
    // constructor accepts them, and the error comes with the first draw.
    unusable.good = {Row("Gold50", 50, 100, 1, 0), Row("Gold100", 0, 0, 1, 3)};
    const GeneratorDesign design(unusable, 11);
    EXPECT_THROW(design.GetRandomGoodItemTag([](ItemTag) { return 0; }), std::runtime_error);
}

} // namespace
} // namespace Game
