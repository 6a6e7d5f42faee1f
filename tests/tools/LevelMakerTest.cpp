/*
 * Tests the making, rating, checking and saving of level layouts, partly by calling the library
 * and partly by running the vantrelo-levelmaker program through a shell. Work is done in temporary
 * folders, and many tests compare a folder's contents before and after to show that a refused or
 * failed command left nothing behind. Others play tiny handmade layouts whose worth is easy to add
 * up.
 */
#include "EditorComponents/CustomConvertLevelData.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/LevelFile.h"
#include "engine/Scene.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "framework/ServiceLocator.h"
#include "levelmaker/Maker.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace levelmaker {
namespace {

namespace fs = std::filesystem;
using namespace Game;

// Maps each file's path, relative to the folder, to its contents, so that two projects in
// different places can be compared directly. Empty folders do not show up, and an unreadable file
// throws.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = Game::ReadFile(entry.path()).value();
    return files;
}

// Builds a layout from tags and positions alone; the other fields of an item keep their defaults.
// The fixed name suits tests that do not look at it.
ItemDataLevel Layout(std::vector<std::pair<const char*, Vec2>> items) {
    ItemDataLevel layout{.name = "level1.1"};
    for (const auto& [tag, position] : items) {
        ItemData item;
        item.itemTag = tag;
        item.position = position;
        layout.items.push_back(item);
    }
    return layout;
}

// Two projects made with equal options must match in file names, ratings and contents, so neither
// the folder nor an earlier run in the same process may influence the draw.
TEST(LevelMakerTest, TheSameSeedMakesTheSameRatedFiles) {
    const support::TemporaryFolder first;
    const support::TemporaryFolder second;
    std::vector<std::string> progress;
    MakeOptions options{.project = first.Path(), .level = 11, .amount = 3, .seed = 4, .plays = 1};
    options.progress = [&progress](const std::string& line) { progress.push_back(line); };
    Make(options);
    options.project = second.Path();
    Make(options);

    const std::map<std::string, std::string> files = FilesIn(first.Path());
    EXPECT_EQ(FilesIn(second.Path()), files);
    // Both runs report to the same list: 2 runs of 3 layouts with 2 lines each make 12.
    EXPECT_EQ(progress.size(), 12u);
    EXPECT_THAT(progress.front(), testing::StartsWith("[1/3] drew levelRandom.1"));
    const std::string meta = files.at("Assets/LevelDatas/Editor/Random/Meta.csv");
    const std::vector<std::string_view> lines = Split(meta, '\n');
    // The heading, three layouts and the empty piece after the last line break make five.
    ASSERT_EQ(lines.size(), 5u) << meta;
    EXPECT_EQ(lines[0], "file_Name,difficulty,gold_value");
    for (int serial = 1; serial <= 3; ++serial) {
        const std::vector<std::string_view> fields = Split(lines[static_cast<std::size_t>(serial)], ',');
        ASSERT_EQ(fields.size(), 3u);
        // The file's name ends with its difficulty, as in levelRandom.2.7 for serial 2 rated 7,
        // while the name stored inside the layout stays levelRandom.2.
        EXPECT_EQ(fields[0], fmt::format("levelRandom.{}.{}", serial, fields[1]));
        const std::string file = fmt::format("Assets/LevelDatas/Editor/Random/{}.json", fields[0]);
        ASSERT_TRUE(files.contains(file)) << file;
        EXPECT_EQ(ItemDataLevel::Parse(files.at(file)).name, fmt::format("levelRandom.{}", serial));
        EXPECT_GT(ParseNumber<int>(fields[2]).value(), 2705) << "a map holds more than its target";
    }
    EXPECT_TRUE(fs::is_empty(first.Path() / "Assets/Editor Default Resources/LevelGenerate/Random"))
        << "every draft was filed";
}

// Finds a layout by serial alone, since the rating that ends its file name is not known
// beforehand. The dot after the serial keeps 1 from matching 10. Returns an empty string if there
// is none.
std::string Filed(const std::map<std::string, std::string>& files, int serial) {
    const auto file = std::ranges::find_if(files, [serial](const auto& entry) {
        return entry.first.starts_with(
            fmt::format("Assets/LevelDatas/Editor/Random/levelRandom.{}.", serial));
    });
    return file == files.end() ? "" : file->second;
}

// With no serial given, a second batch continues after the last one filed: serials 1 and 2 come
// from the first run, 3 and 4 from the second. Meta.csv is the one file of the first batch that
// may change, as it gains lines.
TEST(LevelMakerTest, ASecondBatchIntoTheSameProjectFilesNewLayoutsBesideTheFirst) {
    const support::TemporaryFolder project;
    MakeOptions options{.project = project.Path(), .level = 11, .amount = 2, .seed = 4, .plays = 1};
    Make(options);
    const std::map<std::string, std::string> first = FilesIn(project.Path());
    Make(options);
    std::map<std::string, std::string> both = FilesIn(project.Path());

    const std::string meta = both.at("Assets/LevelDatas/Editor/Random/Meta.csv");
    const std::vector<std::string_view> lines = Split(meta, '\n');
    // The heading, four layouts and the empty piece after the last line break.
    ASSERT_EQ(lines.size(), 6u) << meta;
    for (int serial = 1; serial <= 4; ++serial) {
        EXPECT_THAT(lines[static_cast<std::size_t>(serial)],
                    testing::StartsWith(fmt::format("levelRandom.{}.", serial)));
        EXPECT_NE(Filed(both, serial), "") << serial;
    }
    for (const auto& [name, contents] : first)
        if (!name.ends_with("Meta.csv"))
            EXPECT_EQ(both.at(name), contents) << name << " was replaced";
    EXPECT_NE(Filed(both, 3), Filed(both, 1)) << "the same seed draws no copy of the first batch";

    // The batch would need serials 4 and 5; one taken serial is enough to refuse it.
    options.from = 4;
    EXPECT_THROW(Make(options), std::invalid_argument) << "serial 4 is taken";
    const fs::path drafts = project.Path() / "Assets/Editor Default Resources/LevelGenerate/Random";
    ReplaceFile(drafts / "levelRandom.2.json", Filed(both, 1));
    // Serial 9 is free, yet it must not be filed either, because the clash over serial 2 refuses
    // the batch as a whole.
    ReplaceFile(drafts / "levelRandom.9.json", Filed(both, 1));
    EXPECT_THROW(RateDrafts(options), std::runtime_error) << "levelRandom.2 is filed already";
    // The two drafts put there by the test are the only difference allowed, so they are added to
    // the expected files and must still lie among the drafts.
    both[fs::relative(drafts / "levelRandom.2.json", project.Path()).string()] = Filed(both, 1);
    both[fs::relative(drafts / "levelRandom.9.json", project.Path()).string()] = Filed(both, 1);
    EXPECT_EQ(FilesIn(project.Path()), both) << "a refused batch changes nothing";
}

/// Runs the real program in a folder of its own.
struct Outcome {
    // The exit status, or -1 if the shell did not exit normally.
    int status;
    std::string output;
    std::string errors;
};

// Runs inside the folder, so relative paths in the arguments are resolved there. The arguments are
// not quoted and the shell splits them at spaces. Each run overwrites the files out and err, which
// lie in that same folder.
Outcome RunLevelMaker(const fs::path& folder, std::string_view arguments) {
    const std::string command = fmt::format("cd '{}' && '{}/vantrelo-levelmaker' {} </dev/null >out 2>err",
                                            folder.string(), engine::ProgramDir().string(), arguments);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "out").value_or(""),
            ReadFile(folder / "err").value_or("")};
}

// The folder p never exists, yet each complaint is about the option or the missing subcommand, so
// these are checked before the folder is looked up. Starting from 2147483647 with an amount of 2
// is refused because the second serial would not fit an int.
TEST(LevelMakerTest, BadUsageIsOneLineAndStatus2BeforeAnythingIsWritten) {
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"make --project p --plays 0", "--plays 0"},
        {"make --project p --plays -2", "--plays -2"},
        {"rate --project p --plays 0", "--plays 0"},
        {"make --project p --level -3", "--level -3"},
        {"make --project p --level 0", "--level 0"},
        {"make --project p --level 12", "--level 12"},
        {"make --project p --amount -1", "--amount -1"},
        {"make --project p --amount 0", "--amount 0"},
        {"make --project p --from 0", "--from 0"},
        {"make --project p --from 2147483647 --amount 2", "--from 2147483647"},
        {"make --project p --plays many", "--plays"},
        {"make --level 3", "--project"},
        {"make --project p --bogus", "--bogus"},
        {"check --levels p --plays 0", "--plays"},
        {"check --levels p --only 99", "--only"},
        {"check --levels p --variants 0", "--variants"},
        {"check --levels p --jobs 0", "--jobs"},
        {"generated --jobs 0", "--jobs"},
        {"shot --out p --level 0 level.json", "--level"},
        {"", "subcommand"},
    };
    const support::TemporaryFolder folder;
    for (const auto& [arguments, says] : cases) {
        const Outcome outcome = RunLevelMaker(folder.Path(), arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.output, "") << arguments;
        // The expression has to match the whole text, so a second line, such as a usage summary,
        // would fail it.
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("vantrelo-levelmaker: [^\n]+\n")) << arguments;
        EXPECT_THAT(outcome.errors, testing::HasSubstr(says)) << arguments;
        EXPECT_FALSE(fs::exists(folder.Path() / "p")) << arguments;
    }
    // Asking for help is no error, unlike giving no subcommand at all.
    EXPECT_EQ(RunLevelMaker(folder.Path(), "make --help").status, 0);
}

/// Every file and folder under `folder`, but the program's output.
std::set<std::string> EntriesIn(const fs::path& folder) {
    // Collects names only, but includes folders, so that even an empty folder left by a refused
    // command is noticed. A changed file under an old name is not.
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.insert(fs::relative(entry.path(), folder).string());
    // Erasing a missing name does nothing, so a listing taken before the first run compares equal
    // to one taken after it.
    entries.erase("out");
    entries.erase("err");
    return entries;
}

// Checks the exact message, with the path as it was typed or, for rate, the drafts folder derived
// from it. Here the options are well formed and only the paths are wrong, which still counts as
// bad usage with status 2.
TEST(LevelMakerTest, AMissingFileOrFolderOrOneOfTheWrongKindIsBadUsage) {
    const struct {
        const char* arguments;
        const char* error;
    } cases[] = {
        {"check --levels nope", "--levels nope: does not exist"},
        {"check --levels a.json", "--levels a.json: is not a folder"},
        {"check --levels empty", "--levels empty: holds no layouts in Lv1 ... Lv10 or Random"},
        {"check --levels levels --only 2", "--levels levels: holds no layouts in Lv2"},
        {"rate --project nope", "--project nope: does not exist"},
        {"rate --project a.json", "--project a.json: is not a folder"},
        {"rate --project empty --level 3",
         "--project empty/Assets/Editor Default Resources/LevelGenerate/Lv3: does not exist"},
        {"make --project a.json", "--project a.json: is not a folder"},
        {"shot --out pictures nope.json", "nope.json: does not exist"},
        {"shot --out pictures a.json empty", "empty: is not a file"},
        {"shot --out a.json levels/Lv1/a.json", "--out a.json: is not a folder"},
    };
    const support::TemporaryFolder folder;
    // A valid layout, so that the cases using a.json or levels fail for their paths and not for
    // the contents.
    const std::string layout = Layout({{"Gold500", {0, -3}}}).ToJson();
    ReplaceFile(folder.Path() / "a.json", layout);
    fs::create_directories(folder.Path() / "levels/Lv1");
    ReplaceFile(folder.Path() / "levels/Lv1/a.json", layout);
    fs::create_directory(folder.Path() / "empty");
    // Taken once, because no case may add or remove an entry; in particular, pictures must not be
    // created before all the input files have been checked.
    const std::set<std::string> entries = EntriesIn(folder.Path());
    for (const auto& [arguments, error] : cases) {
        const Outcome outcome = RunLevelMaker(folder.Path(), arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.output, "") << arguments;
        EXPECT_EQ(outcome.errors, fmt::format("vantrelo-levelmaker: {}\n", error)) << arguments;
        EXPECT_EQ(EntriesIn(folder.Path()), entries) << arguments << " wrote something";
    }
}

// Bad contents give status 1, where a bad path or option gives 2. The message must begin with the
// file at fault, so that it can be found among many.
TEST(LevelMakerTest, ALayoutThatCannotBeParsedIsNamedAndNothingIsFiled) {
    const support::TemporaryFolder folder;
    const fs::path drafts = folder.Path() / "project/Assets/Editor Default Resources/LevelGenerate/Random";
    fs::create_directories(drafts);
    // The drafts are rated in the order of their names, the good one first.
    ReplaceFile(drafts / "levelRandom.1.json", Layout({{"Gold500", {0, -3}}}).ToJson());
    // Breaks off in the middle of the list. The good draft before it must stay a draft, which
    // shows that filing does not start until every draft has been read.
    ReplaceFile(drafts / "levelRandom.2.json", "{\"name\": \"levelRandom.2\", \"items\": [");
    fs::create_directories(folder.Path() / "levels/Lv4");
    ReplaceFile(folder.Path() / "levels/Lv4/level4.1.json", "{ not json");
    // Well-formed JSON this time, refused because there is nothing in it to show.
    ReplaceFile(folder.Path() / "empty.json", "{\"name\": \"level1.1\", \"items\": []}");
    const struct {
        const char* arguments;
        const char* file;
        const char* says;
    } cases[] = {
        {"check --levels levels", "levels/Lv4/level4.1.json", "parse error"},
        {"shot --out pictures levels/Lv4/level4.1.json", "levels/Lv4/level4.1.json", "parse error"},
        {"shot --out pictures empty.json", "empty.json", "no usable item"},
        {"rate --project project --plays 1",
         "project/Assets/Editor Default Resources/LevelGenerate/Random/levelRandom.2.json", "parse error"},
    };
    const std::set<std::string> entries = EntriesIn(folder.Path());
    for (const auto& [arguments, file, says] : cases) {
        const Outcome outcome = RunLevelMaker(folder.Path(), arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("vantrelo-levelmaker: [^\n]+\n")) << arguments;
        EXPECT_THAT(outcome.errors, testing::StartsWith(fmt::format("vantrelo-levelmaker: {}: ", file)))
            << arguments;
        EXPECT_THAT(outcome.errors, testing::HasSubstr(says)) << arguments;
        EXPECT_EQ(EntriesIn(folder.Path()), entries) << arguments << " wrote something";
    }
}

// Level 1 asks for 650. Two nuggets of 500 exceed that, while two of 250 and a stone come to 510
// and fall short however well they are played.
TEST(LevelMakerTest, TheSearchEarnsWhatTheMapHoldsAndNoMore) {
    const ItemDataLevel rich =
        Layout({{"Gold500", {-1, -3}}, {"Gold500", {1, -3}}, {"Stone", {2.6f, -1.2f}}});
    const PlayResult earned = Play(rich, {.level = 1, .player = Player::Planner});
    EXPECT_EQ(earned.goalIncrease, 650);
    // Must hold before the next line, which reads a time that exists only if the goal was reached.
    ASSERT_TRUE(earned.ReachedGoal());
    EXPECT_LT(*earned.secondsToGoal, 30);

    const ItemDataLevel poor = Layout({{"Gold250", {0, -3}}, {"Gold250", {-1.5f, -4}}, {"Stone", {2, -2}}});
    const PlayResult shortOfIt = Play(poor, {.level = 1, .player = Player::Planner});
    EXPECT_FALSE(shortOfIt.ReachedGoal());
    EXPECT_EQ(shortOfIt.collected, 510) << "both nuggets and the stone";
}

// No player is named here, so the default one plays. A quick win gives a low rating; a goal never
// reached gives 11.
TEST(LevelMakerTest, TheBotRatesByTheTimeItTookAndElevenIfNever) {
    const ItemDataLevel rich =
        Layout({{"Gold500", {0, -2.5f}}, {"Gold500", {-1, -3}}, {"Stone", {2.6f, -1.2f}}});
    const PlayResult quick = Play(rich, {.level = 1});
    ASSERT_TRUE(quick.ReachedGoal());
    EXPECT_LT(quick.rating, 5);
    // The two nuggets of 500; the stone is not counted in this value.
    EXPECT_EQ(quick.goldValue, 1000);

    // A nugget of 100 and a rock do not bring in the 650 that level 1 asks for.
    const PlayResult never = Play(Layout({{"Gold100", {0, -3}}, {"Rock", {2, -2}}}), {.level = 1});
    EXPECT_FALSE(never.ReachedGoal());
    EXPECT_EQ(never.rating, 11);
}

// The writer must take the item under Making and nothing else: not the Stone of the layout being
// played, which lies elsewhere in the scene, nor Decoration, which is no item.
TEST(LevelMakerTest, AMapIsSavedFromTheItemsUnderItsRootAlone) {
    LayoutGame game(Layout({{"Stone", {2.6f, -1.2f}}}), {});
    game.OpenLevel();
    const support::TemporaryFolder folder;
    GameObject& root = Scenes::Root().AddChild("Making");
    // Saved positions are relative to Character, so an item placed at the miner plus (1, -2) must
    // be saved as (1, -2).
    const Vec2 miner = game.Drive().Get("Character").Position();
    const auto& templates = Kestrune::Resolve<IManagerPrefab>();
    Instantiate(*templates.GetLevelItem(ItemTag::Gold50), root).SetPosition(miner + Vec2(1, -2));
    root.AddChild("Decoration");
    const CustomConvertLevelData writer(folder.Path());
    writer.SaveData("level2.5", root);
    // Saving again under the same name replaces the file; the single item found below shows that
    // nothing was appended.
    writer.SaveData("level2.5", root);

    const ItemDataLevel saved = ItemDataLevel::Parse(ReadFile(folder.Path() / "level2.5.json").value());
    EXPECT_EQ(saved.name, "level2.5");
    ASSERT_EQ(saved.items.size(), 1u);
    EXPECT_EQ(saved.items[0].itemTag, "Gold50");
    EXPECT_NEAR(saved.items[0].position.x, 1, 1e-5);
    EXPECT_NEAR(saved.items[0].position.y, -2, 1e-5);
}

} // namespace
} // namespace levelmaker
