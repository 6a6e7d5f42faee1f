/*
 * Scripts taps on small levels laid out by the tests to check when cheat mode switches on, what
 * the panel's controls change and what closing it does to the level. Most steps are script lines
 * given to Play, in which a number after a tap is a count and one after a wait for an object is a
 * time limit. Cheat mode must be enabled before the panel can be opened, and opening it pauses a
 * level that is running. The outcome is read from the run, the profile and the manager's state.
 */
#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "engine/storage/Files.h"
#include "support/game/LevelTest.h"

namespace Game {
namespace {

using enum GameStateType;

class CheatPanelTest : public support::LevelTest {
protected:
    // Returns only after the notice has come and gone, so later steps start with the panel's
    // button on show and no popup left from here.
    void EnableCheatMode() {
        Play("tap CheatButton 10\nuntil PopupQuickNotify\nuntil CheatToolsButton");
        Play("until-gone PopupQuickNotify 5");
    }

    void OpenPanel() { Play("tap CheatToolsButton\nuntil PopupCheat/btnReachGoal"); }
    void ClosePanel() { Play("tap PopupCheat/btnClose\nuntil-gone PopupCheat"); }
    bool PanelShown() { return Drive().Find("PopupCheat") != nullptr; }
};

TEST_F(CheatPanelTest, TenTapsWithinThreeSecondsOfTheFirstSwitchCheatModeOn) {
    Open({Spare()});
    // The tenth tap comes too late, and begins a series of its own.
    Play("tap CheatButton 9\nwait 3.1\ntap CheatButton\nwait 3.1");
    EXPECT_FALSE(Drive().Find("CheatToolsButton"));
    EXPECT_FALSE(Drive().Find("PopupQuickNotify"));

    // The last wait above let the lone tap's series lapse, so these nine start from nothing. The
    // window runs from the first tap, so the time the taps take comes out of it as well, and a
    // pause of 2.5 seconds leaves room for the tenth.
    Play("tap CheatButton 9\nwait 2.5\ntap CheatButton\nuntil PopupQuickNotify/txtNotify 1");
    Drive().Expect("PopupQuickNotify/txtNotify", "You have enabled cheat mode");
    EXPECT_TRUE(Drive().Find("CheatToolsButton"));
}

TEST_F(CheatPanelTest, EachControlChangesTheRunTheWalletOrTheLevel) {
    Open({Item(ItemTag::Gold500, {0, -3}), Spare()});
    EnableCheatMode();
    OpenPanel();
    EXPECT_EQ(Manager().CurrentGameState(), Pausing);
    for (const char* control :
         {"btnAddGoldBar", "btnAddRuby", "btnAddDynamite", "btnUnlockLuckyWheelAndSkins", "btnAddStrength",
          "btnReachGoal", "tggDrawLine", "tggAutoPlay"})
        Play(fmt::format("tap {}", control));
    EXPECT_EQ(std::tuple(Profile().gold, Profile().ruby, Profile().dynamite), std::tuple(10'000, 10'000, 5));
    EXPECT_GE(Profile().highestLevel, 6);
    EXPECT_TRUE(Profile().strengthBooster);
    // The control tops the total up to the goal exactly, whatever the base money was.
    EXPECT_EQ(CurrentRun().TotalMoney(), Resolve<IDataHelper>().GetCurrentLevelGoal());
    EXPECT_TRUE(Scenes::FindComponent<Hook>()->Object().Get<DebugRay>());
    EXPECT_TRUE(Drive().Find("AutoPlay"));

    Play("tap tggDrawLine\ntap tggAutoPlay");
    EXPECT_FALSE(Scenes::FindComponent<DebugRay>());
    EXPECT_FALSE(Drive().Find("AutoPlay"));

    Play("tap btnInfinityTime");
    ClosePanel();
    EXPECT_EQ(Manager().CurrentGameState(), Playing);
    Play("wait 1.5");
    // Floats of this size lie about 2e31 apart, so taking off a frame's time rounds back to the
    // same value. That is why exact equality holds although the clock is running.
    EXPECT_EQ(CurrentRun().time, std::numeric_limits<float>::max()) << "a second is nothing to it";
    Drive().Expect("SceneGame/txtTime", "2147483647");
}

TEST_F(CheatPanelTest, TimeOutAndNextLevelEndTheLevelUnlessItIsAboutToEnd) {
    Open({Spare()});
    EnableCheatMode();
    OpenPanel();
    // Written while the panel holds the level paused, so the clock cannot move it before the tap
    // and the value can be compared exactly.
    CurrentRun().time = 0.5f;
    Play("tap btnTimeOut");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(CurrentRun().time, 0.5f);

    // The ignored tap left the panel open, so the same button can be tapped again without
    // reopening it.
    CurrentRun().time = 30;
    Play("tap btnTimeOut\nuntil-gone PopupCheat");
    Await(WaitingToRevive, 2);
    EXPECT_EQ(CurrentRun().levelIndex, 1);

    // The first level has been lost, so the other button needs a new game with a level still in
    // play.
    Uninstall();
    Open({Spare()});
    EnableCheatMode();
    OpenPanel();
    Play("tap btnNextLv\nuntil-gone PopupCheat\nuntil SceneLoading 3");
    EXPECT_EQ(CurrentRun().levelIndex, 2);
}

TEST_F(CheatPanelTest, ClosingThePanelResumesOnlyALevelThatItPaused) {
    Open({Spare()});
    EnableCheatMode();
    Manager().Pause();
    OpenPanel();
    ClosePanel();
    EXPECT_EQ(Manager().CurrentGameState(), Pausing);

    Manager().Resume();
    OpenPanel();
    ClosePanel();
    EXPECT_EQ(Manager().CurrentGameState(), Playing);
    // The state alone would not show that the clock runs again, so the remaining time is also
    // expected to fall.
    const float time = CurrentRun().time;
    Play("wait 1");
    EXPECT_LT(CurrentRun().time, time);
}

TEST_F(CheatPanelTest, OnTheMenuThePanelOffersTheWalletAndTheGoalAndLeavesTheLevelAlone) {
    Start(support::Save::Veteran);
    Play("until SceneMenu 40\nwait 2");
    // Popups that greet the player are closed one after another until no close button is left,
    // with a second for the next one to appear.
    while (Drive().Find("btnClose"))
        Play("tap btnClose\nwait 1");
    Play("tap SceneMenu/CheatButton 10\nuntil CheatToolsButton\nuntil-gone PopupQuickNotify 5");
    // Noted before the panel opens: without a level there is nothing to pause or resume, so
    // closing the panel must bring back this same state.
    const GameStateType state = Manager().CurrentGameState();
    OpenPanel();
    for (const char* control : {"tggAutoPlay", "tggDrawLine", "btnTimeOut", "btnInfinityTime", "btnNextLv",
                                "btnAddStrength", "btnSkipRewardedAd"})
        EXPECT_FALSE(Drive().Find(control)) << control;
    const int gold = Profile().gold;
    Play("tap btnAddGoldBar\ntap btnReachGoal");
    EXPECT_EQ(Profile().gold, 10'000);
    // Guards the check above, which would prove nothing if the save had held 10,000 from the
    // start.
    EXPECT_NE(gold, 10'000);
    Drive().Expect("SceneMenu/txtGold", "10000");
    ClosePanel();
    EXPECT_EQ(Manager().CurrentGameState(), state);
    // Gives a level started by mistake the time to replace the menu before the menu is looked for.
    Play("wait 2");
    EXPECT_TRUE(Drive().Find("SceneMenu"));
}

} // namespace
} // namespace Game
