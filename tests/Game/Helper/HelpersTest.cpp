/*
 * Checks the helpers for delayed and repeated actions, random picks, difficulty tables and level
 * folder names. The timed tests run the engine for a set number of seconds and compare what has
 * run by then; the table and folder tests need no engine.
 */
#include "Game/Configs/Names.h"
#include "Game/Helper/GameLib.h"
#include "Game/Helper/Scheduler.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using HelpersTest = support::EngineTest;

TEST_F(HelpersTest, ScheduledActionsOutliveTheSceneButNotTheScheduler) {
    Scenes::Register("Other", [](GameObject&) {});
    DefaultScheduler scheduler;
    std::string ran;
    // A delay of zero still waits for the engine to run, which is why the string is empty until
    // RunSeconds.
    scheduler.Schedule([&] { ran += "now "; }, 0);
    scheduler.Schedule(
        [&] {
            ran += "last";
            // Destroying the scheduler from inside one of its own actions must work, and must drop
            // the action below although it is due at the same moment.
            scheduler.Destroy();
        },
        1);
    scheduler.Schedule([&] { ran += " dropped"; }, 1);
    EXPECT_EQ(ran, "");

    Scenes::Load("Other").Forget();
    // At 0.9 s the one-second actions are not yet due, although the scene has been replaced
    // meanwhile.
    RunSeconds(0.9);
    EXPECT_EQ(ran, "now ");
    RunSeconds(1);
    EXPECT_EQ(ran, "now last");
}

TEST_F(HelpersTest, ALoopStartsAfterOneIntervalAndOutlastsAFailure) {
    GameObject& object = Scenes::CreateObject("Clock");
    int calls = 0;
    object.Add<MonoInvoke>().LoopAction(
        [&] {
            if (++calls == 1)
                throw std::runtime_error("first");
        },
        2);
    RunSeconds(1.9);
    EXPECT_EQ(calls, 0);
    // This brings the time to 6.2 s, so the loop has run at 2, 4 and 6 s. The calls that would
    // fall at 8 and 10 s are lost with the object.
    RunSeconds(4.3);
    object.Destroy();
    RunSeconds(4);
    EXPECT_EQ(calls, 3);
    // The exception of the first call is reported once and does not end the loop.
    EXPECT_THAT(TakeExceptions(), ElementsAre("first"));
}

// The last element is left out of the draw unless it is the sole one; an empty list throws.
TEST_F(HelpersTest, RandomListDrawsAllButTheLastElement) {
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(GameLib::RandomList(std::vector{1, 2, 3, 4}));
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    EXPECT_EQ(GameLib::RandomList(std::vector{7}), 7);
    EXPECT_THROW(GameLib::RandomList(std::vector<int>()), std::out_of_range);
}

TEST(GameLibTest, AMetaTableListsNamesByDifficulty) {
    // The header is skipped, cells after the second are ignored, and difficulties keep the order
    // in which they first appear, here 2 before 1. The final line break adds no row, while a blank
    // line between rows is an error.
    EXPECT_THAT(GameLib::ConvertCsvMetaToDiction("name,difficulty\r\nx,2\r\ny,2,more\r\nz,1\r\n"),
                ElementsAre(Pair(2, ElementsAre("x", "y")), Pair(1, ElementsAre("z"))));
    for (const char* bad : {"header\nx", "header\nx,two", "header\n\nx,1"})
        EXPECT_THROW(GameLib::ConvertCsvMetaToDiction(bad), std::invalid_argument) << bad;

    std::string table = "header";
    for (int i = 0; i < 600; ++i)
        table += "\nx,1";
    // Reading ends after 500 lines: the header and 499 of the 600 rows.
    EXPECT_EQ(GameLib::ConvertCsvMetaToDiction(table).at(1).size(), 499u);
}

// Levels 0 and 10 have folders of their own; -1 and 11 on either side share Random.
TEST(NamesTest, OnlyDesignedLevelsHaveAFolderOfTheirOwn) {
    for (const auto& [level, folder] : {std::pair{-1, "Random"}, {0, "Lv0"}, {10, "Lv10"}, {11, "Random"}})
        EXPECT_EQ(Names::GetFolderLevel(level), folder);
}

} // namespace
} // namespace Game
