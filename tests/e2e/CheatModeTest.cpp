/*
 * Drives the running game through its interface to check the hidden cheat switch and the panel
 * behind it, on the menu and over a level. A test opens the menu or a level, enables cheat mode,
 * opens the panel, taps its controls and closes it again. Results are read from the screen and
 * from the live run data and level manager that Resolve supplies. Tests also write to the run data
 * to prepare money and time, so the order of those writes and taps fixes the expected sums.
 */
#include "Game/GamePlay/IGamePlayControl.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "Game/UI/AutoPlay.h"
#include "Game/UI/Cheats/CheatButtons.h"
#include "Game/UI/Popups/Popup.h"
#include "engine/Scene.h"
#include "support/game/MenuTest.h"

namespace Game {
namespace {

class CheatModeTest : public support::MenuTest {
protected:
    // A reference to the run in play, so assigning through it changes the current level at once.
    static LevelPlayData& Run() { return Resolve<IDatabaseManager>().LevelData(); }
    static IGamePlayManager& Level() { return Resolve<IGamePlayManager>(); }

    void EnableCheatMode() {
        Drive().Tap("CheatButton", CheatButton::ClickCount);
        Drive().Until("PopupQuickNotify");
        EXPECT_EQ(Drive().Text("PopupQuickNotify/txtNotify"), "You have enabled cheat mode");
    }

    void OpenPanel() {
        Drive().Tap("CheatToolsButton");
        Drive().Until("PopupCheat/btnReachGoal");
        Drive().Wait(0.5);
    }

    void ClosePanel() {
        Drive().Tap("PopupCheat/btnClose");
        Drive().UntilGone("PopupCheat");
    }

    // Has to return void, since a fatal gtest assertion leaves by a plain return. It ends this
    // helper only, not the test that called it.
    void OpenLevel() {
        Start();
        Drive().Until("SceneGame");
        ASSERT_TRUE(Drive().RunUntil([] { return Level().CurrentGameState() == GameStateType::Playing; }));
        Drive().Wait(2);
    }
};

TEST_F(CheatModeTest, TenTapsWithinThreeSecondsSwitchItOnForTheProcess) {
    OpenMenu();
    Drive().Tap("CheatButton", CheatButton::ClickCount - 1);
    // One tap short of the count, the series is left to lapse, so the next tap counts as the first
    // of a new one and must not switch anything on.
    Drive().Wait(CheatButton::TimeToReset + 0.1);
    Drive().Tap("CheatButton");
    Drive().Wait(1);
    EXPECT_FALSE(Shows("CheatToolsButton"));
    EXPECT_FALSE(Resolve<IDatabaseManager>().CheatModeEnabled());

    // The single tap above has begun a series of its own. Unless that lapses too, it would count
    // towards the full set of taps that follows.
    Drive().Wait(CheatButton::TimeToReset);
    EnableCheatMode();
    EXPECT_TRUE(Shows("CheatToolsButton"));
    EXPECT_TRUE(Resolve<IDatabaseManager>().CheatModeEnabled());
}

TEST_F(CheatModeTest, OnTheMenuThePanelFillsTheWalletAndLeavesNoLevelBehind) {
    OpenMenu();
    EnableCheatMode();
    Drive().Wait(3);
    OpenPanel();
    // These controls act on a level, so the panel must not offer them while there is none.
    for (const char* levelControl :
         {"btnTimeOut", "btnInfinityTime", "btnNextLv", "btnAddStrength", "tggDrawLine", "tggAutoPlay"})
        EXPECT_FALSE(Shows(std::string("PopupCheat/") + levelControl)) << levelControl;
    Play("tap PopupCheat/btnAddGoldBar\ntap PopupCheat/btnAddRuby\ntap PopupCheat/btnAddDynamite\n"
         "tap PopupCheat/btnUnlockLuckyWheelAndSkins\ntap PopupCheat/btnReachGoal");
    EXPECT_EQ(std::tuple(Profile().gold, Profile().ruby, Profile().dynamite), std::tuple(10000, 10000, 5));
    EXPECT_GE(Profile().highestLevel, 6);
    EXPECT_EQ(Drive().Text("SceneMenu/txtGold"), "10000") << "the menu shows the wallet at once";
    ClosePanel();
    EXPECT_FALSE(Level().Control()) << "no level was built, and none was resumed";
}

TEST_F(CheatModeTest, OverALevelEachControlChangesTheLevel) {
    OpenLevel();
    EnableCheatMode();
    Drive().Wait(3);
    OpenPanel();
    EXPECT_TRUE(Level().IsPaused());

    // Each toggle is tapped twice: the second tap has to remove the component again, which also
    // leaves the level as it was for the checks below.
    Play("tap PopupCheat/tggDrawLine");
    EXPECT_TRUE(Scenes::FindComponent<DebugRay>());
    Play("tap PopupCheat/tggDrawLine");
    EXPECT_FALSE(Scenes::FindComponent<DebugRay>());
    Play("tap PopupCheat/tggAutoPlay");
    EXPECT_TRUE(Scenes::FindComponent<AutoPlay>());
    Play("tap PopupCheat/tggAutoPlay");
    EXPECT_FALSE(Scenes::FindComponent<AutoPlay>());

    const float strength = Level().Control()->GetCurrentStrength();
    Play("tap PopupCheat/btnAddStrength");
    EXPECT_GT(Level().Control()->GetCurrentStrength(), strength);

    // The base money counts towards the goal. With 300 already there, the button has to add 350 to
    // what was collected to reach a total of 650.
    Run().baseMoney = 300;
    Play("tap PopupCheat/btnReachGoal");
    EXPECT_EQ(Run().TotalMoney(), 650);

    Play("tap PopupCheat/btnInfinityTime");
    EXPECT_EQ(Run().time, std::numeric_limits<float>::max());
    ClosePanel();
    EXPECT_FALSE(Level().IsPaused());
    Drive().Wait(1.5);
    // The largest float does not fit an int, so the text is expected to stop at the largest 32-bit
    // value.
    EXPECT_EQ(Drive().Text("txtTime"), "2147483647") << "the clock saturates";

    OpenPanel();
    Play("tap PopupCheat/btnNextLv");
    Drive().UntilGone("PopupCheat");
    EXPECT_LE(Run().time, 1);
    // 350 from the earlier tap plus the whole goal of 650 gives 1000: this button adds the goal
    // again although it had already been reached.
    EXPECT_EQ(Run().collectedMoney, 650 - 300 + 650);
    Drive().Until("SceneLoading");
}

TEST_F(CheatModeTest, TheClockIsStoppedOnlyWhileTimeIsLeftAndTheLevelResumesOnlyIfThePanelPausedIt) {
    OpenLevel();
    EnableCheatMode();
    Drive().Wait(3);
    Run().time = 0.5f;
    // Paused by the test before the panel opens, so the panel finds nothing to pause and closing
    // it must not resume the level.
    Level().Pause();
    OpenPanel();
    Play("tap PopupCheat/btnTimeOut");
    EXPECT_TRUE(Shows("PopupCheat")) << "time out with half a second left does nothing";
    EXPECT_EQ(Run().time, 0.5f);
    ClosePanel();
    EXPECT_TRUE(Level().IsPaused()) << "the panel did not pause it";

    Level().Resume();
    Run().time = 30;
    OpenPanel();
    Play("tap PopupCheat/btnTimeOut");
    Drive().UntilGone("PopupCheat");
    EXPECT_FALSE(Level().IsPaused());
    // Nothing has been collected, so running out of time leads to the offer of a revival and not
    // to a win.
    EXPECT_TRUE(
        Drive().RunUntil([] { return Level().CurrentGameState() == GameStateType::WaitingToRevive; }, 2))
        << "a level short of its goal ends a second later";
}

} // namespace
} // namespace Game
