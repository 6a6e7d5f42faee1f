/*
 * Follows a run through pauses, wins, losses, passes, quits and kills, and checks the level, money
 * and state that result. Tests write to the run's money or time to bring the end of a level close,
 * then wait for the state that the manager should reach. To see what was saved, they end the game
 * and start it again; Uninstall separates the rounds of a loop. The last tests play whole games
 * from a seed and compare the traces, which must not differ.
 */
#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/Rope/Rotate.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "support/game/LevelTest.h"

namespace Game {
namespace {

using enum CharacterState;
using enum GameStateType;
using LevelFlowTest = support::LevelTest;

TEST_F(LevelFlowTest, WithoutALevelEveryRequestIsIgnored) {
    Start(support::Save::Veteran);
    AwaitStartUp();
    // A copy, so that a change made by one of the requests below shows in the comparison at the
    // end.
    const LevelPlayData before = CurrentRun();
    Manager().Resume();
    Manager().Pause();
    Manager().SkipLevel(SkipLevelType::Ads);
    Manager().Surrender();
    Manager().ExitGame();
    Drive().RunFrames(2);
    EXPECT_EQ(Manager().CurrentGameState(), GameOver);
    EXPECT_EQ(CurrentRun(), before);
    EXPECT_FALSE(Drive().Find("SceneLoading"));
}

TEST_F(LevelFlowTest, TheSwingTurnsAtItsLimitsAndReversesAfterAThrow) {
    Open({Spare()});
    // A reference to the live data, so its angle and direction follow the swing from frame to
    // frame.
    const RotateData& swing = ComponentAt<Rotate>("RopePivot").Data();
    float widest = 0;
    // The frame is run in the loop's header, after each sample. Five seconds of swinging give it
    // the time to reach a limit.
    for (int frame = 0; frame < 300; ++frame, Drive().RunFrames())
        widest = std::max(widest, std::abs(swing.rotation));
    EXPECT_NEAR(widest, 70.225f, 0.01f);

    Throw(-40);
    // A copy this time: the angle must stay the same while the rope is out, and the direction has
    // to turn round once the miner is ready again.
    const RotateData thrown = swing;
    Await(PullNothing);
    EXPECT_EQ(swing.rotation, thrown.rotation);
    Await(MinerReady);
    EXPECT_EQ(swing.direction, -thrown.direction);
}

TEST_F(LevelFlowTest, AMapThatEmptiesDuringAPauseEndsTheLevelOnResume) {
    Open({Item(ItemTag::Gold500, {0, -3})});
    // Together with the 500 of the only item this makes 650, the goal of level 1 to the last coin.
    CurrentRun().collectedMoney = 150;
    Grab(0);
    Await(TookItem);
    Manager().Pause();
    // The map is empty by now, but the end of the level has to wait for the pause to finish. After
    // Resume it must follow within a tenth of a second.
    Drive().Wait(3);
    EXPECT_EQ(Manager().CurrentGameState(), Pausing);

    Manager().Resume();
    Await(ProcessingNextLevel, 0.1);
    EXPECT_EQ(CurrentRun().levelIndex, 2) << "exactly the goal is enough";
    EXPECT_EQ(CurrentRun().baseMoney, 650);
}

TEST_F(LevelFlowTest, AnItemWhoseFuseEndsOnTheHookLeavesAnEmptyPull) {
    for (const bool withDynamite : {false, true}) {
        Open({Item(ItemTag::Gold500, {0, -6.5f})});
        // With dynamite, the fuse ends while the stick is in the air.
        Grab(0).ItemExplosive(0.2f);
        if (withDynamite)
            Manager().Control()->ThrowDynamite();
        Drive().Wait(0.6);
        EXPECT_EQ(Manager().References()->CharacterState(), PullNothing);
        EXPECT_FALSE(Drive().Find("btnThrowDynamite"));
        // The gold was the only item, so losing it empties the map short of the goal.
        Await(WaitingToRevive, 2);
        EXPECT_EQ(CurrentRun().collectedMoney, 0);
        Uninstall();
    }
}

TEST_F(LevelFlowTest, NoSoundOutlivesItsPull) {
    Open({Item(ItemTag::Rock, {0, -6}), Item(ItemTag::Rock, At(-25, 5)), Spare()});
    // A pause and a return while the rope is still going out must not leave a second sound loop
    // running beside that of the pull.
    Throw(0);
    Manager().Pause();
    Manager().Resume();
    Await(PickUpItem);
    EXPECT_EQ(PullLoops(), 1);
    Await(TookItem);
    EXPECT_EQ(PullLoops(), 0);

    // The stick is in the air when the pause begins. The miner's state may change when it lands,
    // but the sound of the empty pull has to wait for Resume.
    Grab(-25);
    Manager().Control()->ThrowDynamite();
    Manager().Pause();
    Await(PullNothing);
    EXPECT_EQ(PullLoops(), 0) << "the stick lands during the pause";
    Manager().Resume();
    EXPECT_EQ(PullLoops(), 1);
    // Leaves in the middle of a pull, with its loop still sounding, so leaving has to stop it.
    Manager().ExitGame();
    Drive().Until("SceneLoading");
    EXPECT_EQ(PullLoops(), 0);
}

TEST_F(LevelFlowTest, PassesCostDoubleEachTimeAndSurviveAKill) {
    Open({Spare()});
    Profile().ruby = 1;
    Manager().SkipLevel(SkipLevelType::Gold);
    EXPECT_EQ(Manager().CurrentGameState(), Playing);
    Drive().Wait(3);
    Manager().SkipLevel(SkipLevelType::Ads);
    // A kill gives the game no chance to save, so the restart shows what was written in the 2.1
    // seconds before it.
    Drive().Wait(2.1);
    KillAndRestart();
    AwaitStartUp();
    EXPECT_EQ(CurrentRun().levelIndex, 2);

    Reopen();
    // A ruby pass costs 2 at this point. One ruby is too few and the level goes on; with three the
    // pass goes through, one is left, and the next costs 4.
    Profile().ruby = 1;
    Manager().SkipLevel(SkipLevelType::Ruby);
    EXPECT_EQ(Manager().CurrentGameState(), Playing);
    Profile().ruby = 3;
    Manager().SkipLevel(SkipLevelType::Ruby);
    EXPECT_EQ(Profile().ruby, 1);
    EXPECT_EQ(CurrentRun().reviveRubyCost, 4);
    EXPECT_EQ(CurrentRun().baseMoney, 1350);
}

TEST_F(LevelFlowTest, AWinAdvancesTheRunAndALossEndsItAndAnyTrial) {
    Open({Spare()});
    // Stays bound through the reopening below, so later reads see the run as it is then.
    LevelPlayData& run = CurrentRun();
    run.levelIndex = run.mapIndex = 10;
    // With the 250 collected this makes 15,350, above level 10's goal of 15,275, so the level is
    // won as soon as the clock runs out.
    run.baseMoney = 15'100;
    run.collectedMoney = 250;
    run.itemsBoughtInMarket = {MarketBoosterTag::Watch};
    run.time = 0.1f;
    Drive().Until("SceneLoading", 1);
    Drive().Expect("txtReward", "2");
    EXPECT_EQ(std::tuple(run.levelIndex, run.baseMoney, run.collectedMoney), std::tuple(11, 15'350, 0));
    EXPECT_EQ(std::tuple(Profile().highestLevel, Profile().highestScore), std::tuple(11, 15'350));
    // The level index goes on to 11 while the map index stays within the first ten.
    EXPECT_LE(run.mapIndex, 10);
    EXPECT_THAT(run.itemsBoughtInMarket, testing::IsEmpty());

    Resolve<IPurchaseManager>().TrialMinerSkin(MinerTag::Yeti);
    Reopen();
    Manager().Surrender();
    // A lost run starts over at level 1 without money. The record of 11 is kept, and the skin on
    // trial goes back.
    EXPECT_EQ(std::tuple(run.levelIndex, run.baseMoney, Profile().highestLevel), std::tuple(1, 0, 11));
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Classic);
}

TEST_F(LevelFlowTest, ALevelsGoldBarsArePaidOnceHoweverTheGameEndsBeforeTheNextLevel) {
    // On level 1, whose goal is 650: 750 wins 7 gold bars; a loss pays nothing.
    struct Ending {
        const char* what;
        // Written straight into the run; 650 or more wins the level.
        int collected;
        // Whether a miner's skin is on trial, which brings up the offer to buy it after the win.
        bool borrowed;
        /// Unless it ends with a kill, the game quits after it.
        std::string_view script;
        int paid;
    };
    // The seven bars are owed from the moment of the win, however the game ends. A skipped video
    // still leaves seven, and one watched to its end doubles them to 14. Only the first row names
    // the type; the plain braces after it take theirs from it.
    for (const auto& [what, collected, borrowed, script, paid] : {
             Ending{"a kill at the win board", 750, false, "until boardWin 1\nwait 2.1\nkill", 7},
             {"a pause and a kill at the win board", 750, false, "until boardWin 1\npause-app\nkill", 7},
             {"a quit at the win board", 750, false, "until boardWin 1", 7},
             {"a kill at the buy-miner offer", 750, true, "until PopupBuyMiner 1\nwait 2.1\nkill", 7},
             {"a kill after the claim", 750, false, "tap btnReward\nuntil SceneMarket\nwait 2.1\nkill", 7},
             {"a kill during the video", 750, false, "tap btnAdReward\nuntil HouseAd\nwait 2.1\nkill", 7},
             {"a kill after a skipped video", 750, false,
              "tap btnAdReward\ntap HouseAd/btnSkip\nuntil-gone HouseAd\nwait 2.1\nkill", 7},
             {"a kill after a watched video", 750, false,
              "tap btnAdReward\ntap HouseAd/btnDone\nuntil SceneMarket\nwait 2.1\nkill", 14},
             {"a kill at the game-over board", 250, false, "until boardGameObject 1\nwait 2.1\nkill", 0},
             {"a pause and a kill at the game-over board", 250, false,
              "until boardGameObject 1\npause-app\nkill", 0},
             {"a quit at the game-over board", 250, false, "until boardGameObject 1", 0},
         }) {
        SCOPED_TRACE(what);
        Open({Spare()});
        // Noted before the level ends, so the comparison after the restart shows a payment that is
        // missing as well as one made twice.
        const int gold = Profile().gold;
        if (borrowed) {
            // A loan is for the level that begins with it.
            Resolve<IPurchaseManager>().TrialMinerSkin(MinerTag::Yeti);
            Reopen();
        }
        CurrentRun().collectedMoney = collected;
        CurrentRun().time = 0.1f;
        const bool won = collected >= 650;
        // A loss first stops at the offer of a revival and needs the surrender to reach the
        // game-over board; a win gets to its board unaided.
        if (!won) {
            Await(WaitingToRevive, 1);
            Manager().Surrender();
        }
        Play(script);
        if (!script.ends_with("kill"))
            Quit();
        // Starting again has to settle whatever the first game still owed, without paying again
        // what it had already paid.
        Start();
        AwaitStartUp();
        EXPECT_EQ(CurrentRun().levelIndex, won ? 2 : 1);
        EXPECT_EQ(Profile().gold, gold + paid);
        Uninstall();
    }
}

TEST_F(LevelFlowTest, ARunAtItsLimitsCanStillBeLoadedAfterAWin) {
    for (const SkipLevelType pass : {SkipLevelType::Gold, SkipLevelType::Ads}) {
        Open({Spare()});
        // Level, money and the price of a pass all start at their upper limits, and the win would
        // raise them. They have to stay within bounds, or the saved run could not be loaded after
        // the restart.
        CurrentRun().levelIndex = LevelPlayData::MaxLevel;
        CurrentRun().baseMoney = CurrentRun().reviveRubyCost = LevelPlayData::MaxMoney;
        CurrentRun().collectedMoney = 500;
        Manager().SkipLevel(pass);
        Restart();
        AwaitStartUp();
        EXPECT_EQ(CurrentRun().levelIndex, LevelPlayData::MaxLevel);
        Uninstall();
    }
}

TEST_F(LevelFlowTest, AContinuedLevelStartsAfreshWithARunningClockAndOneScheduler) {
    Open({Item(ItemTag::Gold50, {0, -3}), Spare()});
    Grab(0);
    Await(TookItem);
    // Stops the clock on purpose. If the continued level kept this flag, its time would stay at 60
    // and not fall to 58 after two seconds.
    CurrentRun().pauseTime = true;
    Reopen();
    Drive().Wait(2);
    EXPECT_NEAR(CurrentRun().time, 58, 0.1);
    EXPECT_EQ(CurrentRun().collectedMoney, 0);
    // The same level counts twice, since each start of it is a level played.
    EXPECT_EQ(Profile().totalLevelPlayed, 2);
    EXPECT_TRUE(Drive().Find("DefaultScheduler"));
    // An index in brackets picks a further object of the same name, so this shows that reopening
    // did not add a second scheduler.
    EXPECT_FALSE(Drive().Find("DefaultScheduler[1]"));
}

TEST_F(LevelFlowTest, GoalsFollowTheTableAndThenRiseEvenly) {
    Open({Spare()});
    const auto& goals = Resolve<IDataHelper>();
    // Past level 10 the goals go on in the table's last step: 15,275 - 12,570 is 2705, and adding
    // it gives 17,980 and then 20,685.
    for (const auto& [level, previous, goal] :
         {std::tuple(1, 0, 650), {10, 12570, 15275}, {11, 15275, 17980}, {12, 17980, 20685}}) {
        CurrentRun().levelIndex = level;
        EXPECT_EQ(goals.GetPreLevelGoal(), previous);
        EXPECT_EQ(goals.GetCurrentLevelGoal(), goal);
    }
}

TEST_F(LevelFlowTest, TheSameSeedAndTapsGiveTheSameLevel) {
    const auto play = [this](std::uint64_t seed) {
        // Set before the level opens, since the contents of the bags are drawn while it is built.
        options.seed = seed;
        Open({Item(ItemTag::TreasuryBag, At(-30, 3)), Item(ItemTag::TreasuryBag, At(0, 2.5f)),
              Item(ItemTag::MouseDiamond, {-2, -5}, Vec2(2, -5), 1), Item(ItemTag::Tnt, At(35, 3.5f)),
              Spare()});
        std::vector<float> trace;
        for (int tap = 0; tap < 30; ++tap) {
            Drive().TapAt(300, 600);
            // Thirty taps 1.3 seconds apart take 39 seconds, well within the level's 60.
            Drive().Wait(1.3);
            trace.push_back(static_cast<float>(CurrentRun().collectedMoney));
            for (const Ref<ItemBase>& item : Scenes::Root().GetAllInChildren<ItemBase>())
                trace.insert(trace.end(), {item->GetPosition().x, item->GetPosition().y});
        }
        // Makes sure that something was caught, as two games in which nothing happened would match
        // too.
        EXPECT_GT(CurrentRun().collectedMoney, 0);
        Uninstall();
        return trace;
    };
    const std::vector<float> first = play(7);
    EXPECT_EQ(play(7), first);
    // Another seed has to give another trace. Otherwise the equality above could hold for a trace
    // that chance does not touch.
    EXPECT_NE(play(8), first);
}

TEST_F(LevelFlowTest, AFirstRunPlaysOutTheSameForTheSameSeedAndTaps) {
    // Kept aside and put back before each game, so that both start at the same wall time.
    const engine::WallTime epoch = options.epoch;
    const auto play = [&] {
        options.epoch = epoch;
        Start();
        std::string trace = Play("until SceneGame\nexpect txtLevel Level 1\nwait 3");
        // Taps at uneven intervals, so that they do not fall in step with the swing.
        for (int tap = 0; tap < 21; ++tap)
            trace += Play(fmt::format("tap-at 300 600\nwait {}\ntext txtCurrentGold", 2.1 + tap % 3 * 0.4));
        // The waits go round 2.1, 2.5 and 2.9 seconds, so 21 taps take 52.5; with the 3 seconds
        // before them, less than 10 of the level's 60 are left. That is why 10 is a sufficient
        // limit here.
        const bool ended = Drive().RunUntil(
            [] {
                return Manager().CurrentGameState() == ProcessingNextLevel ||
                       Manager().CurrentGameState() == WaitingToRevive;
            },
            10);
        EXPECT_TRUE(ended);
        EXPECT_GT(CurrentRun().TotalMoney(), 0) << "the taps fetched something";
        trace += fmt::format("state {} level {} money {}", static_cast<int>(Manager().CurrentGameState()),
                             CurrentRun().levelIndex, CurrentRun().TotalMoney());
        // Taken away between the two games, so that the second is again a first run and does not
        // continue the first.
        Uninstall();
        return trace;
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
}

} // namespace
} // namespace Game
