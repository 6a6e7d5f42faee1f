/*
 * Lets the game generate level 11 from tables written by the test and counts the items that come
 * out. Generate works in a fixed order: the configuration is written, the game starts, the tables
 * are registered, the first level is reached, and only then is the run moved to level 11 and
 * continued. It stops at the loading scene, because one test expects an error and no level. The
 * others wait for the generated level and compare its census with the tables.
 */
#include "Game/Configs/Names.h"
#include "Game/GamePlay/Generator/GenerateLevelManager.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/DesignManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/Scene.h"
#include "engine/storage/Files.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

/// Level 11 drawn by the generator from design tables of the test's own, whose cells are all in the
/// column of the folder Random.
class GeneratedLevelTest : public support::GameTest {
protected:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    static std::string Table(const Rows& rows) {
        // Starting from an array makes each nested pair list become one object, such as
        // {"ItemTag": "Rock", "LevelRandom": "100-100,0,10"}. It also makes an empty list of rows
        // come out as [] and not as null.
        nlohmann::json table = nlohmann::json::array();
        for (const auto& [name, cell] : rows)
            table.push_back({{"ItemTag", name}, {"LevelRandom", cell}});
        return table.dump();
    }

    void Generate(const Rows& good, const Rows& harmful, const std::string& harmfulTotal = "2.5-2.5,0,0") {
        // The cloud is a plain folder here. The file and the option have to be in place before
        // Start.
        ReplaceFile(cloud.Path() / "remote-config.json", R"({"generate_level_runtime": true})");
        options.boot.cloud = cloud.Path().string();
        Start();
        const AssetsDesignRandomLevel tables{Table(good), Table(harmful),
                                             Table({{"TotalMoney", "100-100,0,0"},
                                                    {"Distance_Good_Items_Character", "50-50,0,0"},
                                                    {"Distance_Harmer_Items_Character", "50-50,0,0"},
                                                    {"Distance_Items", "0.1-0.1,0,0"},
                                                    {"TotalHarmful", harmfulTotal}})};
        // The lambda keeps its own copy of the tables, since it stays registered after this
        // function has returned.
        Resources::Register(DesignPath::AutoRandomLevelDesignPath, [tables] { return tables; });
        Drive().Until(Names::SceneGame);
        ASSERT_TRUE(Drive().RunUntil([] { return Level().CurrentGameState() == GameStateType::Playing; }));
        // The first level is only passed through: the index is raised on the run in play, and
        // ContinueGame then loads that level.
        Resolve<IDatabaseManager>().LevelData().levelIndex = 11;
        Level().ContinueGame().Forget();
        Drive().Until("SceneLoading");
    }

    static IGamePlayManager& Level() { return Resolve<IGamePlayManager>(); }

    // Counts the items by kind. Indexing the result with a kind that is not on the map gives zero,
    // so tests can ask for absent kinds.
    std::map<ItemTag, int> Census() {
        std::map<ItemTag, int> census;
        for (const Ref<ItemBase>& item : Drive().Get("GeneratedLevel").GetAllInChildren<ItemBase>())
            ++census[item->GetItemTag()];
        return census;
    }

    support::TemporaryFolder cloud;
};

TEST_F(GeneratedLevelTest, GoodItemsMeetTheTargetWithinTheirLimitsAndHarmfulOnesAreCounted) {
    Generate({{"Gold500", "100-100,0,2"}}, {{"Rock", "100-100,0,10"}});
    Drive().Until("GeneratedLevel");
    const GenerateLevelManager& generator = *Drive().Get("GeneratedLevel").Get<GenerateLevelManager>();
    std::map<ItemTag, int> census = Census();
    EXPECT_LE(census[ItemTag::Gold500], 2);
    // The table allows two Gold500, worth 1000 together. For a goal of 1500 they leave 500 open,
    // which one mouse of 605 covers, for 1605 in all; a goal of 1000 or less needs no mouse.
    EXPECT_GE(census[ItemTag::Gold500] * 500 + census[ItemTag::MouseDiamond] * 605, generator.Goal());
    EXPECT_EQ(census[ItemTag::MouseDiamond] > 0, generator.Goal() > 1000) << "diamond mice fill what is left";
    EXPECT_EQ(census[ItemTag::Rock], 3) << "2.5 harmful items are three";
    EXPECT_TRUE(Drive().RunUntil([] { return Level().CurrentGameState() == GameStateType::Playing; }));
}

TEST_F(GeneratedLevelTest, NoHarmfulItemsAreAskedForWithATotalOfZero) {
    // The row for rocks would still allow ten of them, so it is the total alone that keeps them
    // off the map.
    Generate({{"Gold250", "100-100,0,50"}}, {{"Rock", "100-100,0,10"}}, "0-0,0,0");
    Drive().Until("GeneratedLevel");
    EXPECT_EQ(Census()[ItemTag::Rock], 0);
}

TEST_F(GeneratedLevelTest, ATargetThatTheItemsCannotReachEndsWithAnErrorAndNoHang) {
    // A bag is worth nothing until it is opened.
    Generate({{"TreasuryBag", "100-100,0,1000"}}, {{"Rock", "100-100,0,10"}});
    // A fixed wait, as no level is expected to appear. That it returns at all shows that the
    // generator gave up and frames went on.
    Drive().Wait(10);
    EXPECT_THAT(TakeExceptions(),
                testing::Contains(testing::HasSubstr("The good items cannot reach a target")));
}

} // namespace
} // namespace Game
