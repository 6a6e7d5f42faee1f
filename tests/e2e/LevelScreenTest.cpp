/*
 * Plays a new player's first level and checks its clock, pause, sounds, boards and continue popup
 * from the outside. The fixture's constructor brings a test to the running level. Tests then write
 * to the live run and profile data, let frames pass through Drive() or Play() scripts, and read
 * the outcome from widgets, scene names and the same data. Many endings go through
 * RunOutOfTimeWith(), where the money held against the target decides between the win board and
 * the continue popup.
 */
#include "Game/Manager/Wallet/IInventory.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Scenes/SceneGamePlay.h"
#include "support/game/GameTest.h"

#include <fstream>

namespace Game {
namespace {

/// A new player, on level 1 as its clock starts.
class LevelScreenTest : public support::GameTest {
protected:
    LevelScreenTest() {
        Start();
        // The amounts used by the tests are chosen around this 650: with 650 or 750 the level is
        // won, with 0 or 420 it is not.
        Play("until SceneLoading/boardNextGoal\nexpect txtTargetGolds $650\nuntil SceneGame");
        // Nothing works before the reveal has ended.
        ComponentAt<SceneGamePlay>("SceneGame").OnBtnPausePressed();
        EXPECT_EQ(Popup::GetStackCount(), 0);
        EXPECT_TRUE(Drive().RunUntil([] { return !Level().IsPaused(); }, 3));
    }

    static IGamePlayManager& Level() { return Resolve<IGamePlayManager>(); }
    static LevelPlayData& Run() { return Resolve<IDatabaseManager>().LevelData(); }
    static PersistentGameData& Profile() { return Resolve<IDatabaseManager>().Data(); }

    // Ends the level by letting the clock cross zero: it is set to 0.1 and 0.2 seconds then pass.
    // The money has to be in place before that wait, since the outcome is decided as the time runs
    // out.
    void RunOutOfTimeWith(int money) {
        Run().collectedMoney = money;
        Run().time = 0.1f;
        Drive().Wait(0.2);
    }

    void WatchVideo() { Play("tap HouseAd/btnDone\nuntil-gone HouseAd"); }
    /// And waits until another may be shown.
    void SkipVideo() { Play("tap HouseAd/btnSkip\nuntil-gone HouseAd\nwait 2"); }
};

TEST_F(LevelScreenTest, TheHintStaysUntilTheFirstThrow) {
    Play(R"(expect txtLevel Level 1
            expect txtTargetGold 650
            wait 3
            expect throwHint/txtHint Tap the ground to throw the claw
            tap-at 300 890
            until-gone throwHint 0.1)");
}

TEST_F(LevelScreenTest, ADeliveryIsShownAndThenCountedUp) {
    // Only tells the observers of a delivery and leaves Run().collectedMoney alone, so the caller
    // also passes the total held before it.
    const auto deliver = [](int before, int value) {
        Level().DispatchTo(&GamePlayObserver::OnMoneyCollected, MoneyCollectedInfo{before, value});
    };
    const ParticleEffect& burst = ComponentAt<SceneGamePlay>("SceneGame").highScoreParticle->effect;
    deliver(0, 500);
    Drive().Wait(0.6);
    deliver(500, 499);
    // The first delivery is 1.2 seconds old here and the second 0.6, and the counter still reads
    // 0. One second later both are in: 500 + 499 = 999.
    Play("wait 0.6\nexpect animTookItem/text +499\nexpect txtCurrentGold 0\nwait 1\nexpect txtCurrentGold "
         "999");
    EXPECT_FALSE(burst.IsPlaying());
    // A delivery of 500 has the burst playing 1.2 seconds later, while 1.6 seconds after the one
    // of 499 there is none.
    deliver(999, 500);
    Drive().Wait(1.2);
    EXPECT_TRUE(burst.IsPlaying());
}

TEST_F(LevelScreenTest, PauseStopsTheClockAndItsAlarmAndSwitchesTheSound) {
    const Animator& clock = *ComponentAt<SceneGamePlay>("SceneGame").animatorTimeBg;
    // One second takes 10.9 down to about 9.9, below the ten-second mark. The animator's flag is
    // false while the alarm runs and true again during the pause.
    Run().time = 10.9f;
    Drive().Wait(1);
    EXPECT_FALSE(clock.GetBool("show"));

    Drive().Tap("btnPause", 2);
    // Read after the pause has begun, then compared for equality after a wait of two seconds, so
    // even a single frame taken off the clock would fail the test.
    const float time = Run().time;
    Play("tap PopupPause/btnMusic\nuntil iconMusicOff 0.1\nuntil iconAudioOn 0.1\nwait 2");
    EXPECT_EQ(Popup::GetStackCount(), 1);
    EXPECT_EQ(Resolve<IManagerSound>().GetMusicVolume(), 0);
    EXPECT_EQ(Run().time, time);
    EXPECT_TRUE(clock.GetBool("show"));
    EXPECT_FALSE(ComponentAt<Button>("PopupPause/btnNext").IsInteractable());

    Play("tap PopupPause/btnResume\nuntil-gone PopupPause\nwait 1");
    // Counted from the moment the popup is gone: one second of play costs one second, within 0.1.
    EXPECT_NEAR(Run().time, time - 1, 0.1);
    Play("tap btnPause\ntap PopupPause/btnMenu 3\nuntil SceneLoading/boardSaved 1\nuntil-gone PopupPause 1");
}

TEST_F(LevelScreenTest, TheLastSecondsSoundPlaysOnceWhileTheClockRuns) {
    // Counts the copies playing at this moment, so a result of 1 also rules out a second one on
    // top of the first.
    const auto ticking = [] { return PlayingSounds({"audio/last-10s"}); };
    Run().time = 10.2f;
    Drive().Wait(0.1);
    EXPECT_EQ(ticking(), 0);
    Drive().Wait(0.2);
    EXPECT_EQ(ticking(), 1);

    Run().pauseTime = true;
    Drive().RunFrames();
    EXPECT_EQ(ticking(), 0);
    Run().pauseTime = false;
    Drive().RunFrames();
    EXPECT_EQ(ticking(), 1) << "the clock runs again";

    Level().Control()->AddMoreTime();
    Drive().Wait(1);
    EXPECT_EQ(ticking(), 1) << "more time does not cut it short";
    // Puts the clock just above ten again so that it crosses the mark a second time, at about
    // 9.95. The count must still be one.
    Run().time = 10.05f;
    Drive().Wait(0.1);
    EXPECT_EQ(ticking(), 1) << "it starts over";
    Run().time = 0.1f;
    Drive().Wait(0.2);
    EXPECT_EQ(ticking(), 0);
}

TEST_F(LevelScreenTest, OnlyAWatchedVideoAddsTimeAndADoubleTapDoesNotRestartTheClockUnderIt) {
    Drive().Tap("btnMoreTime");
    // A second press straight on the handler, so it arrives even though the video already covers
    // the button.
    ComponentAt<SceneGamePlay>("SceneGame").OnBtnAddTimePressed();
    const float time = Run().time;
    Drive().Wait(1);
    EXPECT_EQ(Run().time, time);
    SkipVideo();
    // SkipVideo() ends with a wait of two seconds, so a clock that runs again has lost more than
    // one.
    EXPECT_LT(Run().time, time - 1);

    Drive().Tap("btnMoreTime");
    // Taken while the video holds the clock, so the sum is exact. From 48.5 it would be 63.5,
    // shown as 63 because the cast drops the fraction.
    const float gained = Run().time + 15;
    WatchVideo();
    Drive().Wait(1.1);
    EXPECT_FLOAT_EQ(Run().time, gained);
    EXPECT_EQ(Drive().Text("txtTime"), std::to_string(static_cast<int>(gained)));
    Drive().Wait(1);
    EXPECT_LT(Run().time, gained);
}

TEST_F(LevelScreenTest, TheWinBoardWaitsAndPaysOnce) {
    const int gold = Profile().gold;
    Run().collectedMoney = 750;
    Play(R"(tap btnPause
            tap PopupPause/btnNext
            until boardWin
            wait 10
            expect txtCurrentGolds $750
            expect txtReward 7
            expect txtRewardX2 14)");
    Button& video = ComponentAt<Button>("btnAdReward");
    Button& claim = ComponentAt<Button>("btnReward");
    // The three clicks follow one another with no wait between them, so the first claim itself has
    // to shut out the second and the video.
    claim.Click();
    claim.Click();
    video.Click();
    EXPECT_FALSE(Drive().Find("HouseAd"));
    Drive().Until("SceneMarket");
    EXPECT_EQ(Profile().gold, gold + 7);
}

TEST_F(LevelScreenTest, EveryMoveButAWinSpendsOneSkippedInterstitial) {
    // Takes a way back into a level and waits for its clock. Without that wait, RunOutOfTimeWith()
    // could set a time that is not yet running down.
    const auto reopen = [this](std::string_view way) {
        Play(way);
        Play("until SceneGame");
        EXPECT_TRUE(Drive().RunUntil([] { return !Level().IsPaused(); }, 3));
    };
    // A reference into the profile, so each later read sees what the game has spent by then.
    int& skips = Profile().allowToSkipInterstitial;
    EXPECT_EQ(skips, 0) << "the way to the first level spent the new player's one";
    skips = 2;
    // Exactly the target is enough for a win. The win leaves the 2 alone, and the move from the
    // market to the next level takes one.
    RunOutOfTimeWith(650);
    Play("until boardWin 1\ntap btnReward\nuntil SceneMarket");
    EXPECT_EQ(skips, 2);

    reopen("tap SceneMarket/btnNext");
    EXPECT_EQ(skips, 1);
    RunOutOfTimeWith(0);
    Play("tap PopupContinue/btnSurrender\nuntil SceneMenu");
    EXPECT_EQ(skips, 0);

    Level().ContinueGame().Forget();
    reopen("until SceneLoading/boardNextGoal");
    EXPECT_EQ(skips, 0) << "none is left, so the ad's turn has come";
    skips = 1;
    Play("tap btnPause\ntap PopupPause/btnMenu\nuntil boardSaved 1\nuntil SceneMenu");
    EXPECT_EQ(skips, 0);
}

TEST_F(LevelScreenTest, AWatchedVideoDoublesTheReward) {
    const int gold = Profile().gold;
    RunOutOfTimeWith(750);
    Drive().Tap("boardWin/btnAdReward");
    SkipVideo();
    // The 7 bars are already paid when the video is skipped, and the button can be tapped again.
    // Watching adds another 7, so the total is 14 and not 21.
    EXPECT_EQ(Profile().gold, gold + 7);
    Drive().Tap("boardWin/btnAdReward");
    WatchVideo();
    Drive().Until("SceneMarket");
    EXPECT_EQ(Profile().gold, gold + 14);
}

TEST_F(LevelScreenTest, RubiesPassTheLevelOnceAndNoSecondPopupGivesItUp) {
    Profile().ruby = 5;
    Run().reviveRubyCost = 2;
    // With nothing collected, 600 stays below 650, so the continue popup opens and not the win
    // board.
    Run().baseMoney = 600;
    RunOutOfTimeWith(0);
    // Announces the timeout a second time while the popup is already up.
    Level().DispatchTo(&GamePlayObserver::OnNotify, Notify::TimeOut);
    EXPECT_EQ(Popup::GetStackCount(), 1);
    EXPECT_FALSE(Drive().Find("PopupContinue/btnAd"));

    Play(R"(expect txtRuby 5
            expect txtCost 2
            tap PopupContinue/btnRuby 5
            until-gone PopupContinue 1
            expect boardWin/txtReward Next)");
    EXPECT_FALSE(Drive().Find("btnAdReward"));
    // The five taps are charged once: 5 - 2 = 3.
    EXPECT_EQ(Profile().ruby, 3);
    EXPECT_EQ(Run().levelIndex, 2);
}

TEST_F(LevelScreenTest, TooFewRubiesLeadToTheShopAndBack) {
    Profile().ruby = 0;
    RunOutOfTimeWith(0);
    Play("tap PopupContinue/btnRuby\nuntil PopupShop 1");
    Resolve<IInventory>().AddToken(InventoryToken::Ruby, 3);
    Play(R"(tap PopupShop/btnClose
            until-gone PopupShop
            expect PopupContinue/txtRuby 3
            tap PopupContinue/btnRuby
            until boardWin 1)");
}

TEST_F(LevelScreenTest, TheContinuePopupTakesNoTapInItsFirstSecond) {
    Run().time = 0.1f;
    Drive().Until("PopupContinue");
    const double opened = Drive().Elapsed();
    Drive().Wait(0.5);
    // These taps come about half a second after the popup opened. TapNow() does not wait for a
    // widget to accept them, whereas Drive().Tap() below holds back until the button does, which
    // brings the elapsed time to at least one second.
    for (const std::string_view widget : {"btnAd", "btnRuby", "btnSurrender", "background"})
        TapNow(fmt::format("PopupContinue/{}", widget));
    Drive().Wait(0.1);
    EXPECT_EQ(Popup::GetStackCount(), 1) << "neither the ruby shop nor a video opened";
    EXPECT_FALSE(Drive().Find("HouseAd"));
    EXPECT_EQ(Level().CurrentGameState(), GameStateType::WaitingToRevive);

    Drive().Tap("PopupContinue/btnAd");
    EXPECT_GE(Drive().Elapsed() - opened, 1);
    Drive().Until("HouseAd");
}

TEST_F(LevelScreenTest, TheWinBoardTakesNoTapInItsFirstSecond) {
    Run().collectedMoney = 750;
    Run().time = 0.1f;
    Drive().Until("boardWin");
    // The win itself has paid its bars; the board's buttons only add the video's share.
    const int gold = Profile().gold;
    const double shown = Drive().Elapsed();
    Drive().Wait(0.7);
    TapNow("boardWin/btnAdReward");
    TapNow("boardWin/btnReward");
    Drive().Wait(0.1);
    EXPECT_FALSE(Drive().Find("HouseAd"));
    EXPECT_EQ(Profile().gold, gold);

    Drive().Tap("boardWin/btnReward");
    EXPECT_GE(Drive().Elapsed() - shown, 1);
    Drive().Until("SceneMarket");
    EXPECT_EQ(Profile().gold, gold) << "the claim moves on; the win has paid";
}

TEST_F(LevelScreenTest, AWatchedVideoPassesTheLevel) {
    RunOutOfTimeWith(0);
    Drive().Tap("PopupContinue/btnAd");
    SkipVideo();
    EXPECT_EQ(Level().CurrentGameState(), GameStateType::WaitingToRevive);
    Drive().Tap("PopupContinue/btnAd");
    WatchVideo();
    // The skipped video left the choice open; the watched one lifts the money from 0 to exactly
    // the target.
    Play("until-gone PopupContinue 1\nexpect boardWin/txtCurrentGolds $650");
    EXPECT_EQ(Run().reviveRubyCost, 2);
}

TEST_F(LevelScreenTest, GivingUpEndsTheRunAndPaysNothing) {
    const int gold = Profile().gold;
    RunOutOfTimeWith(420);
    Play(R"(tap PopupContinue/btnSurrender
            until boardGameObject 1
            expect txtCurrentGolds $420
            expect txtTargetGolds $650
            until SceneMenu)");
    // The board still showed the 420, but by the time the menu is open the run's money is back to
    // 0.
    EXPECT_EQ(Run().TotalMoney(), 0);
    EXPECT_EQ(Profile().gold, gold);
}

TEST_F(LevelScreenTest, LeavingMidLevelSchedulesRemindersAndTheNextLaunchOpensTheMenu) {
    Restart();
    // A missing file gives an empty string here, so it shows up as a failure of the title checks
    // below.
    std::ifstream file(dataDir.Path() / "notifications.json");
    const std::string scheduled(std::istreambuf_iterator<char>(file), {});
    for (const char* title : {"Where have you been?", "Your equipment getting rusty",
                              "Get back in the gold rush", "Rise and shine", "It's a long day"})
        EXPECT_THAT(scheduled, testing::HasSubstr(title));
    Drive().Until("SceneMenu", 8);
}

} // namespace
} // namespace Game
