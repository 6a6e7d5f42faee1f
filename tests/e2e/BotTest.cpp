/*
 * Tests the automatic player and the cheat mode's display of a level's figures. The first test
 * writes the level's clock and reports money by hand to check the rating in the log, the second
 * lets the bot throw for real, and the third reopens a level with changed run data. Autoplay is
 * switched through static functions, not through the level object.
 */
#include "Game/GamePlay/Rope/Rotate.h"
#include "Game/Manager/DefaultCheatManager.h"
#include "Game/Manager/IGeneralEvents.h"
#include "support/game/LevelTest.h"

namespace Game {
namespace {

using BotTest = support::LevelTest;

TEST_F(BotTest, TheRatingIsTheTenthsOfTheLevelsTimeThatTheGoalTookRoundedToEven) {
    Open({Spare()});
    LevelPlayData& run = CurrentRun();
    // With the clock held, the remaining time is just what the test writes, however long it waits.
    run.pauseTime = true;
    // Level 1 asks 650 more than level 0, of a level of 60 s.
    for (const auto& [takes, rating] : {std::pair(30.f, 5), {45.f, 8}, {15.f, 2}, {-1.f, 11}}) {
        log.clear();
        run.time = 60;
        DefaultCheatManager::SetAutoPlay(true);
        Drive().Wait(1.1);
        run.time = 60 - takes;
        if (takes >= 0)
            Manager().DispatchTo(&GamePlayObserver::OnMoneyCollected, MoneyCollectedInfo{0, 650});
        // The 100 arrives with 2 seconds left. If the goal was reached earlier, its time stands
        // and the total is 750; otherwise the log shows 60 - 2 = 58 and a total of 100.
        run.time = 2;
        Manager().DispatchTo(&GamePlayObserver::OnMoneyCollected, MoneyCollectedInfo{650, 100});
        Drive().Wait(1.1);
        EXPECT_FALSE(Logged("Difficult")) << "not while more than a second is left";
        run.time = 1;
        // The wait is long enough for a repeated report to show up in the count below.
        Drive().Wait(2.1);
        EXPECT_THAT(
            log, testing::Contains(fmt::format("<color=green>levelRandom.1</color>\nDifficult {}\nMin time "
                                               "pass level: {}\nTotal Money Collect {}",
                                               rating, takes >= 0 ? takes : 58, takes >= 0 ? 750 : 100)))
            << "once";
        EXPECT_EQ(
            std::ranges::count_if(
                log, [](const std::string& line) { return line.find("Difficult") != std::string::npos; }),
            1);
        // Switching off and letting frames run makes the next round start the bot afresh.
        DefaultCheatManager::SetAutoPlay(false);
        Drive().RunFrames();
    }
}

TEST_F(BotTest, BehindAWallItThrowsWhereTheSecondThingAlongTheRopeIsGood) {
    std::vector<ItemData> items{Item(ItemTag::Gold500, At(30, 4.2f))};
    // Rocks stand every 10 degrees, nearer than the gold, so the first thing in each of these
    // directions is a rock. Only at 30 degrees does gold lie behind it.
    for (float degrees = -80; degrees <= 80; degrees += 10)
        items.push_back(Item(ItemTag::Rock, At(degrees, 2.2f)));
    Open(items);
    DefaultCheatManager::SetAutoPlay(true);
    // The reference follows the rope as it swings, so it gives the angle at the moment of the
    // throw.
    const RotateData& swing = ComponentAt<Rotate>("RopePivot").Data();
    for (int throws = 0; throws < 2; ++throws) {
        Await(CharacterState::MinerReady);
        ASSERT_TRUE(Drive().RunUntil(
            [] { return Manager().References()->CharacterState() != CharacterState::MinerReady; }, 20));
        // A tolerance of 8 is less than the 10 degrees between rocks, so a throw aimed at a
        // neighbour fails.
        EXPECT_NEAR(swing.rotation, 30, 8) << "the throw " << throws;
    }
}

TEST_F(BotTest, TheLevelsFiguresAreShownOnlyInCheatMode) {
    Open({Item(ItemTag::Gold500, {0, -3}), Spare()});
    EXPECT_FALSE(Drive().Find("DebugLevelStats"));

    // Cheat mode and the run's data are set first, and the level is then reopened so that it is
    // built with them.
    Resolve<IGeneralEvents>().Dispatch(EventId::EnableCheatMode);
    CurrentRun().levelIndex = 2;
    CurrentRun().baseMoney = 3000;
    CurrentRun().itemsBoughtInMarket = {MarketBoosterTag::Watch, MarketBoosterTag::Diamond};
    Reopen();
    EXPECT_EQ(Drive().Text("DebugLevelStats/txt"), "Target:0$\nCan Mine:510$\nBoosters:Watch,Diamond");
}

} // namespace
} // namespace Game
