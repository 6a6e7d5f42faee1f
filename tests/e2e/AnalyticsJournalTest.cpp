/*
 * Plays the game by script and reads back the events that it wrote to the analytics journal. One
 * test pins the order of events for a lost level with a rewarded video, the other puts a pipe
 * where the journal file belongs and expects the game to go on.
 */
#include "support/Journal.h"
#include "support/PlantedPipe.h"
#include "support/game/GameTest.h"

namespace {

using namespace testing;

using AnalyticsJournalTest = support::GameTest;

TEST_F(AnalyticsJournalTest, ALevelWithAVideoLeavesItsEventsInOrder) {
    Start();
    Play("until SceneGame\ntap btnMoreTime\ntap HouseAd/btnDone\n"
         "until PopupContinue 120\ntap PopupContinue/btnClose\nuntil SceneLoading\nwait 1");

    const auto screen = [](const std::string& name) {
        return R"(screen_view {"screen_name":")" + name + "\"}";
    };
    const std::string noScreen = "screen_view {}";
    // These two are the tails of longer lines, closing brace included, and are appended to the
    // differing starts.
    const std::string level = R"("level":1,"level_mode":"difficult: 1"})";
    const std::string inGame = R"("screen":"SceneGame"})";
    // ElementsAre allows no extra, missing or reordered event. The ad's impression and revenue
    // events are matched only in part, so the rest of their fields may vary. Closing PopupContinue
    // reports SceneGame a second time before the level ends.
    EXPECT_THAT(
        support::JournalEvents(),
        ElementsAre(screen("SceneLaunch"), noScreen, screen("SceneLoading"), noScreen, screen("SceneGame"),
                    "level_start {" + level, StartsWith("ad_impression {"),
                    AllOf(StartsWith("ad_revenue_sdk {"), EndsWith(level)),
                    "conv_rewarded_completed {" + inGame,
                    R"(track_ad {"ad_format":"rewarded","ad_result":"completed","message":"",)" + inGame,
                    "conversion_watch_rewarded_ads {" + inGame, screen("PopupContinue"), screen("SceneGame"),
                    noScreen, screen("SceneLoading"), R"(level_end {"success":"False",)" + level));
}

TEST_F(AnalyticsJournalTest, APipePlantedAtTheJournalDoesNotStopTheGame) {
    // The pipe must be in place before Start, so that the game meets it when it first opens the
    // journal. Opening a pipe can block until someone opens its other end.
    const support::PlantedPipe pipe(dataDir.Path() / "analytics.jsonl");
    Start();
    Play("until SceneGame");

    ASSERT_FALSE(pipe.OutlivedPatience()) << "The game waited on the pipe";
    // The pipe is moved aside under a new name, which frees the old one for a journal that works,
    // as the next check shows.
    EXPECT_EQ(std::filesystem::status(dataDir.Path() / "analytics.jsonl.damaged").type(),
              std::filesystem::file_type::fifo);
    EXPECT_THAT(support::JournalEvents(), Contains(StartsWith("screen_view ")));
}

} // namespace
