/*
 * Drives the menu with scripted taps and checks that widgets answer to the names outside scripts
 * use for them. The popups are opened by short scripts and closed through one named control at a
 * time, so a control that no longer answers shows up as a popup still present after half a second.
 */
#include "support/game/MenuTest.h"

namespace Game {
namespace {

/// Scripts outside the project find widgets by the names of docs/driver.md.
using WidgetNamesTest = support::MenuTest;

TEST_F(WidgetNamesTest, EachPopupClosesByItsBackgroundAndByItsCloseControl) {
    OpenMenu();
    Resolve<IManagerDailyReward>().GetFreeLuckyWheelTicket();
    // The opening script runs once per control, so it must work again from the screen that the
    // first closing leaves behind.
    const auto closeBothWays = [this](const char* opening, const std::string& popup) {
        for (const char* control : {"/background", "/btnClose"}) {
            SCOPED_TRACE(popup + control);
            Play(opening);
            Drive().Tap(popup + control);
            Drive().UntilGone(popup, 0.5);
        }
    };
    closeBothWays("tap btnShopGold", "PopupShop");
    closeBothWays("tap btnHourlyGift", "PopupHourlyGift");
    closeBothWays("tap btnLuckyWheel", "PopupLuckyWheel");
    closeBothWays("tap btnVipCard", "PopupVipCard");
    closeBothWays("tap btnSettings", "PopupSettings");
    closeBothWays("tap btnSettings\ntap btnLanguage", "PopupLanguage");
    closeBothWays("tap btnSettings\ntap btnInstruction", "PopupInstruction");
    Play("tap btnSettings");
    // Settings stays open beneath this popup, so it is opened once beforehand and closed once
    // afterwards instead of being part of the repeated script.
    closeBothWays("tap btnAbout", "PopupAbout");
    Close("PopupSettings");
    closeBothWays("wait 1\ntap btnWatchAdTakeGold\ntap HouseAd/btnDone", "PopupConfirm");
    Profile().highestLevel = 1;
    closeBothWays("tap btnCharacter", "PopupQuickNotify");
    Play("tap btnPlay\ntap SceneMarket/marketItems[0]\ntap SceneMarket/btnNext\nuntil SceneGame");
    closeBothWays("tap btnPause", "PopupPause");
}

TEST_F(WidgetNamesTest, AShopWidgetThatTwoFieldsHoldGoesByBothNames) {
    OpenMenu();
    Play(R"(tap btnShopGold
            tap PopupShop/btnMiner
            until minerCard 0
            tap PopupShop/tabApp
            until appCard 0
            tap PopupShop/btnExit
            until-gone PopupShop 0.5)");
}

} // namespace
} // namespace Game
