/*
 * Checks how a level's layout is parsed and which layout is played when it may come from a remote
 * entry, a cloud folder, a meta table or the shipped design. LevelSourcesTest registers shipped
 * tables with Resources, then initializes the real DesignManager and GenLevelManager beside
 * in-memory fakes for remote config and cloud storage. A test fills the fakes' entries and files,
 * calls Load, and reads back the name of the layout that won. Time matters here, because Load runs
 * frames while the cloud's answers are delayed.
 */
#include "Game/Configs/Names.h"
#include "Game/Manager/DesignManager.h"
#include "Game/Manager/GenLevelManager.h"
#include "engine/Scene.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

// Doubled braces are fmt's escape for literal ones. A single Rock is enough for the layout to be
// accepted, so the tests can tell layouts apart by name alone.
std::string LevelNamed(std::string_view name) {
    return fmt::format(R"({{"name": "{}", "items": [{{"itemTag": "Rock", "position": [1, -2]}}]}})", name);
}

TEST(LevelFileTest, ReadsLenientlyAndWritesTheSameNumbersBack) {
    const ItemDataLevel level = ItemDataLevel::Parse(R"({"extra": 1, "items": [{"itemTag": "gold50"},
        {"speed": 0.8, "endPoint": [2, -3], "position": [0.1, -3], "itemTag": "Mouse", "more": []}]})");
    // An unknown tag does not refuse the file: the item stays and reads as -1. The text differs
    // only in case from the Gold50 of the design tables.
    EXPECT_EQ(static_cast<int>(level.items.at(0).GetItemTag()), -1);
    std::string json = level.ToJson();
    EXPECT_EQ(ItemDataLevel::Parse(json).ToJson(), json);
    // Whitespace goes so that the check holds for any indentation. 0.1 must come back as 0.1 and
    // not as a widened float such as 0.10000000149, and the absent endPoint and speed are written
    // as null and 0.0.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_THAT(json, testing::HasSubstr(R"("endPoint":null,"speed":0.0},{"itemTag":"Mouse",)"
                                         R"("position":[0.1,-3.0],"endPoint":[2.0,-3.0],"speed":0.8})"));
}

TEST(LevelFileTest, RefusesWhatCannotBePlayed) {
    ItemDataLevel crowded = ItemDataLevel::Parse(LevelNamed("level1.1"));
    crowded.items.resize(ItemDataLevel::MaxItems + 1);
    // 1e39 exceeds the greatest float, about 3.4e38, while -3e38 fits and must be refused all the
    // same. A Mouse needs an endPoint, so null is not enough there. The last text nests 200,000
    // arrays, which must end in an exception and not exhaust the stack.
    const std::string texts[] = {
        crowded.ToJson(),
        "<html>",
        "null",
        "[]",
        R"({"items": 3})",
        R"({"items": [null]})",
        R"({"items": [{"itemTag": "Hook", "position": [0, -3]}]})",
        R"({"items": [{"itemTag": "Rock"}]})",
        R"({"items": [{"itemTag": "Rock", "position": [1]}]})",
        R"({"items": [{"itemTag": "Rock", "position": [1, "NaN"]}]})",
        R"({"items": [{"itemTag": "Rock", "position": [1, 1e39]}]})",
        R"({"items": [{"itemTag": "Mouse", "position": [1, -3], "endPoint": [1, -3e38]}]})",
        R"({"items": [{"itemTag": "Mouse", "position": [1, -3], "endPoint": null}]})",
        R"({"items": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}"};
    for (const std::string& text : texts)
        EXPECT_THROW(ItemDataLevel::Parse(text), std::exception) << text.substr(0, 80);
}

class LevelSourcesTest : public support::EngineTest {
protected:
    struct Remote final : IGameRemoteConfigManager {
        Task<bool> Initialize() override { co_return true; }
        // Throws std::out_of_range for a level without an entry, so a test that leaves one out
        // also checks that the loader survives a failing config.
        std::string GetLevelConfig(int level) override { return entries.at(level); }
        bool IsGenerateLevelRumTime() override { return false; }

        std::map<int, std::string> entries;
    };

    /// The text "fail" makes a fetch throw.
    struct Cloud final : IGameFirebaseStorage {
        Task<bool> Initialize() override { co_return true; }
        Task<std::optional<std::string>> GetFileMeta(int level) override {
            return GetFileLevel("Meta", level);
        }
        // The lookup comes before the delay and its iterator is kept across it. Entries may be
        // added meanwhile, but erasing the found one or replacing the map would leave the iterator
        // dangling. A file that was absent at the request stays absent in the answer.
        Task<std::optional<std::string>> GetFileLevel(std::string name, int level) override {
            const auto file = files.find(Names::GetFolderLevel(level) + "/" + name);
            co_await Delay(latency);
            if (file == files.end())
                co_return std::nullopt;
            co_return file->second == "fail" ? throw std::runtime_error("fail") : file->second;
        }

        std::map<std::string, std::string> files;
        double latency = 0.1;
    };

    template <class T>
    static T& Provide() {
        return ServiceLocator::Instance().Provide(std::make_shared<T>());
    }

    void SetUp() override {
        // Folder 3 has three files, the second unparsable, and four rows, of which level3.6.9
        // names a layout that is not among the files and one is malformed. What remains is
        // level3.7 at difficulty 2 and level3.8 at difficulty 1, in that order.
        Resources::Register(DesignPath::DefaultDataPath, [] {
            const auto lv3 = [] {
                return std::vector{LevelNamed("level3.7"), std::string("{"), LevelNamed("level3.8")};
            };
            return AssetsLevelDesign{
                {{3, lv3,
                  "header\r\nlevel3.6.9,9,0\r\nlevel3.7.2,2,1800\r\nbad line\r\nlevel3.8.1,1,1500\r\n"},
                 {11, [] { return std::vector{LevelNamed("levelRandom.1")}; },
                  "header\nlevelRandom.1.4,4,0"}}};
        });
        Resources::Register(DesignPath::AutoRandomLevelDesignPath, [] {
            return AssetsDesignRandomLevel{
                .goodItems = R"([{"ItemTag": "Gold50", "LevelRandom": "1.5-3,0.25,4"}])",
                .harmfulItems = R"([{"ItemTag": "Rock", "Level1": "1-2"}])",
                .general = R"([{"ItemTag": "TotalMoney", "Level1": "1-inf,0,0"}])"};
        });
        ASSERT_TRUE(design.Initialize().Result() && loader.Initialize().Result());
    }

    /// The name of the layout that the level then plays.
    std::string Load(int level, int difficulty = 1) {
        const Task<> load = loader.LoadDesignLevel(level, difficulty);
        EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }, 1.6));
        load.Result();
        // No shipped row has difficulty -1, so when the shipped design is used for level 3 the
        // answer is level3.7, even though asking it for difficulty 1 would give level3.8.
        return loader.GetDesignLevel(level, -1)->name;
    }

    // Members are initialized in the order of declaration, so the fakes are registered before the
    // two managers are constructed.
    Remote& remote = Provide<Remote>();
    Cloud& cloud = Provide<Cloud>();
    ICheatData& cheats = Provide<DefaultCheatData>();
    DesignManager& design = Provide<DesignManager>();
    GenLevelManager& loader = Provide<GenLevelManager>();
};

TEST_F(LevelSourcesTest, ShippedLevelsArePickedByFolderAndDifficultyWithoutTheBadOnes) {
    EXPECT_EQ(design.GetDesignLevel(3, 1).level->name, "level3.8");
    EXPECT_TRUE(Logged("bad line") && Logged("bad level file") && Logged("level3.6.9"));
    // Difficulty 9 has a row but no layout, so it counts as missing like the others. The rows left
    // are 2 and 1, and leaving out the last makes the answer 2 each time.
    for (const int missing : {5, 9, -1, 0, 7})
        EXPECT_EQ(design.GetDesignLevel(3, missing).difficulty, 2) << "the last is never drawn";
    for (const int level : {4, 12})
        EXPECT_EQ(design.GetDesignLevel(level, 1).level->name, "levelRandom.1");

    cheats.DontRandomIfNull();
    EXPECT_FALSE(design.GetDesignLevel(3, 5).level);
    EXPECT_EQ(design.GetLevelFolder(), "Random");
}

TEST_F(LevelSourcesTest, DesignTablesGiveEachFolderItsCells) {
    // The cell 1.5-3,0.25,4 splits into Min and Max, then Offset, then Limit. Level 12 takes it
    // from the LevelRandom column.
    const ItemGenerate cell = design.GetGoodItemDesign(12)->at(0);
    EXPECT_EQ(std::tie(cell.ItemTag, cell.Min, cell.Max, cell.Offset, cell.Limit),
              std::tuple("Gold50", 1.5f, 3.f, 0.25f, 4));
    EXPECT_EQ(design.GetGoodItemDesign(2)->at(0).ItemTag, "");
    // Neither the endless range 1-inf nor the bare 1-2, which lacks an offset and a limit, gives
    // level 1 a table.
    EXPECT_FALSE(design.GetGeneralItemDesign(1));
    EXPECT_FALSE(design.GetHarmerItemDesign(1));
    EXPECT_TRUE(Logged("Design HarmfulItemList [1] is null"));
}

TEST_F(LevelSourcesTest, RatingMovesTheFileAndExtendsTheMetaTable) {
    namespace fs = std::filesystem;
    // RateAndSave works on paths relative to the current directory. The old directory is captured
    // before the change and comes back even if the test leaves early.
    const ScopeExit back([before = fs::current_path()] { fs::current_path(before); });
    fs::current_path(dataDir.Path());
    fs::create_directories("Assets/Editor Default Resources/LevelGenerate/Lv2");
    ReplaceFile("Assets/Editor Default Resources/LevelGenerate/Lv2/level2.5.json", "level");
    design.RateAndSave(3, 900, "level2.5", 2);
    // No file was made for level2.6, yet its rating is recorded, and this second call appends a
    // row without repeating the header.
    design.RateAndSave(4, 800, "level2.6", 2);
    EXPECT_EQ(ReadFile("Assets/LevelDatas/Editor/Lv2/level2.5.3.json"), "level");
    EXPECT_EQ(ReadFile("Assets/LevelDatas/Editor/Lv2/Meta.csv"),
              "file_Name,difficulty,gold_value\nlevel2.5.3,3,900\nlevel2.6.4,4,800\n");
}

TEST_F(LevelSourcesTest, ARemoteEntryNamesAnyLayoutButItsLast) {
    // Dashes separate the names. If a and b are equally likely, 20 loads miss one of them only
    // about once in 500,000 runs.
    remote.entries[3] = "a.2-b.2-c.2";
    cloud.files = {{"Lv3/a.2", LevelNamed("a")}, {"Lv3/b.2", LevelNamed("b")}, {"Lv3/c.2", LevelNamed("c")}};
    std::set<std::string> played;
    for (int i = 0; i < 20; ++i)
        played.insert(Load(3));
    EXPECT_THAT(played, testing::ElementsAre("a", "b"));
    EXPECT_EQ(loader.GetDifficult(), 2);
}

TEST_F(LevelSourcesTest, OtherLevelsDrawFromAMetaTableByDifficulty) {
    // Levels 5 and 6 name a file whose fetch throws. Level 5 then finds a meta table of its own,
    // while level 6 has none and goes on to the Random folder, as does level 4, which has no entry
    // at all.
    remote.entries = {{1, "*"}, {2, ""}, {5, "broken"}, {6, "broken"}};
    cloud.files = {{"Random/Meta", "header\nr7,7\nr1,1\n"},
                   {"Random/r7", LevelNamed("r7")},
                   {"Random/r1", LevelNamed("r1")},
                   {"Lv5/broken", "fail"},
                   {"Lv5/Meta", "header\nown,1"},
                   {"Lv5/own", LevelNamed("own")},
                   {"Lv6/broken", "fail"}};
    for (const int level : {1, 2, 4, 6})
        EXPECT_EQ(Load(level), "r1") << level;
    EXPECT_EQ(Load(5), "own");
    EXPECT_EQ(Load(1, 3), "r7") << "of the table's difficulties, the last is never drawn";
    EXPECT_EQ(loader.GetDifficult(), 7);
}

TEST_F(LevelSourcesTest, AShippedLayoutStandsInForAMissingBadOrLateOne) {
    EXPECT_EQ(Load(3), "level3.7") << "not even a meta table";
    remote.entries[3] = "a";
    cloud.files["Lv3/a"] = R"({"items": []})";
    EXPECT_EQ(Load(3), "level3.7");
    EXPECT_TRUE(Logged("cannot be played"));

    cloud.files["Lv3/a"] = LevelNamed("late");
    // As long as Load allows for the whole load, so the loader has to give up on the fetch sooner
    // for the test to pass.
    cloud.latency = 1.6;
    EXPECT_EQ(Load(3), "level3.7");
    // The late answer arrives during the next load, whose own file is missing.
    remote.entries[3] = "b";
    // The pending fetch read its latency when it began, so this shortens only the fetches that
    // follow.
    cloud.latency = 0.5;
    EXPECT_EQ(Load(3), "level3.7");
    EXPECT_EQ(loader.FileName(), "b");
}

} // namespace
} // namespace Game
