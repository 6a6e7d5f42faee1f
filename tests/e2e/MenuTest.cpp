/*
 * Checks the main menu through its buttons: where they lead, when they are locked, what they pay
 * and which settings survive a reopening. A test opens the menu, taps a button or calls its
 * handler, and reads widgets, the popup stack or the profile. Profile and level data that a newly
 * opened menu has to show is written with Save() before Reopen(). Repeated taps on a button must
 * have the effect of one.
 */
#include "support/game/MenuTest.h"

#include "Game/UI/Popups/SettingsPopups.h"
#include "Game/UI/Scenes/SceneMenu.h"

namespace Game {
namespace {

using support::MenuTest;

TEST_F(MenuTest, PlayActsOnceAndNothingFollowsItIntoTheLevel) {
    OpenMenu();
    Resolve<IDatabaseManager>().LevelData().Clear();
    SceneMenu& menu = ComponentAt<SceneMenu>("SceneMenu");
    // The handlers are called one after another with no frame run in between, so the first press
    // has to lock the menu at once. The second must not replace the level whose control is kept
    // here.
    menu.OnBtnArcadePressed();
    const Ref<IGamePlayControl> level = Resolve<IGamePlayManager>().Control();
    menu.OnBtnArcadePressed();
    menu.OnBtnSettingPressed();
    menu.OnBtnCharacterPressed();
    ASSERT_TRUE(level);
    Drive().Until("SceneGame");
    EXPECT_TRUE(Resolve<IGamePlayManager>().Control() == level);
    EXPECT_EQ(Popup::GetStackCount(), 0);
}

TEST_F(MenuTest, ShowsTheProfileAndPlaysOnThroughTheMarket) {
    OpenMenu();
    Play(R"(expect txtGold 3458
            expect txtRuby 92)");
    EXPECT_EQ(Drive().Text("txtHighestMoney"), "High score:  $104061");
    EXPECT_TRUE(Shows("minerRenderer/MinerAstronaut"));
    EXPECT_FALSE(Shows("btnOffer"));
    Play("tap btnPlay 3\nuntil SceneMarket");
}

TEST_F(MenuTest, PlayPassesTheMarketByOnceItHasSoldSixBoosters) {
    using enum MarketBoosterTag;
    const struct {
        std::vector<MarketBoosterTag> bought;
        const char* next;
    } cases[] = {{{Diamond, Watch, Dynamite, Strength, Lucky}, "SceneMarket"},
                 {{Diamond, Watch, Dynamite, Strength, Lucky, Rock}, "SceneLoading"}};
    OpenMenu();
    // The case with six boosters comes last because it passes the market by, and the wait after
    // the loop follows it into the level.
    for (const auto& [bought, next] : cases) {
        SCOPED_TRACE(bought.size());
        Resolve<IDatabaseManager>().LevelData().itemsBoughtInMarket = bought;
        Resolve<IDatabaseManager>().Save();
        Reopen();
        Drive().Tap("btnPlay");
        Drive().Until(next, 1);
    }
    Drive().Until("SceneGame");
}

TEST_F(MenuTest, APopupOpenedInTheFirstSecondKeepsTheGiftFromOpeningByItself) {
    Start(support::Save::Veteran);
    Drive().Until("SceneMenu");
    // Tapped as soon as the scene is there, before the gift would open by itself. The gift must
    // not catch up once the settings are closed either; its notice stays on the menu instead.
    Drive().Tap("btnSettings");
    Drive().Wait(2);
    EXPECT_EQ(Popup::GetStackCount(), 1);
    Close("PopupSettings");
    Drive().Wait(2);
    EXPECT_FALSE(Shows("PopupHourlyGift"));
    EXPECT_TRUE(Shows("notifyHourlyGift"));
}

TEST_F(MenuTest, TheWheelAndTheMinersUnlockByLevel) {
    // A null notice stands for an unlocked feature. At level 5 the miners button is gray and
    // answers with a notice; at level 6 it opens the shop.
    const struct {
        int level;
        const char* button;
        const char* notice;
        const char* opens;
    } cases[] = {{2, "btnLuckyWheel", "The Lucky Wheel unlocks at level 3.", "PopupQuickNotify"},
                 {3, "btnLuckyWheel", nullptr, "PopupLuckyWheel"},
                 {5, "btnCharacter", "Miners unlock at level 6.", "PopupQuickNotify"},
                 {6, "btnCharacter", nullptr, "PopupShop"}};
    OpenMenu();
    for (const auto& [level, button, notice, opens] : cases) {
        SCOPED_TRACE(level);
        Profile().highestLevel = level;
        Resolve<IDatabaseManager>().Save();
        Reopen();
        // This depends on the level alone, so the rows for the miners check it too: at 5 and 6 it
        // is shown.
        EXPECT_EQ(Shows("notifyLuckyWheel"), level >= 3);
        EXPECT_EQ(ComponentAt<Image>(button).sprite.ShortName().ends_with("gray"), notice != nullptr);
        Drive().Tap(button);
        Drive().Until(opens);
        if (notice)
            Drive().Expect("txtNotify", notice);
    }
}

TEST_F(MenuTest, ABurstOfTapsOpensOnePopupAndClosingItUnlocks) {
    OpenMenu();
    // Takes the free ticket beforehand. Otherwise the wheel would open with its claim popup on
    // top, and the stack would hold two.
    Resolve<IManagerDailyReward>().GetFreeLuckyWheelTicket();
    for (const auto& [button, popup] : {std::pair{"btnShopGold", "PopupShop"},
                                        {"btnHourlyGift", "PopupHourlyGift"},
                                        {"btnLuckyWheel", "PopupLuckyWheel"},
                                        {"btnVipCard", "PopupVipCard"},
                                        {"btnShopRuby", "PopupShop"},
                                        {"btnSettings", "PopupSettings"}}) {
        Drive().Tap(button, Burst);
        Drive().Until(popup);
        Drive().Wait(1);
        EXPECT_EQ(Popup::GetStackCount(), 1) << popup;
        Close(popup);
    }
}

TEST_F(MenuTest, TheVideoPaysTenGoldBarsOnlyIfWatched) {
    OpenMenu();
    Drive().Tap("btnWatchAdTakeGold");
    EndVideo("btnSkip");
    EXPECT_EQ(Popup::GetStackCount(), 0);
    // Three taps still lead to one video and one payment: 3458 + 10 = 3468.
    Drive().Tap("btnWatchAdTakeGold", 3);
    EndVideo("btnDone");
    EXPECT_EQ(Popup::GetStackCount(), 1);
    Play("expect txtGoldAmount +10\nexpect txtGold 3468");
}

TEST_F(MenuTest, LanguageAndSoundSwitchAtOnceAndAreKept) {
    OpenMenu();
    Play(R"(tap btnSettings
            tap btnMusic
            tap btnAudio
            tap btnNotification
            until notifyOff 0.1
            tap btnLanguage 5
            tap PopupLanguage/Vi
            expect PopupLanguage/txtTitle Ngôn ngữ
            expect btnPlay Chơi)");
    // Only the settings are left: five taps opened no pile of language popups, and the choice
    // closed the one there was.
    EXPECT_EQ(Popup::GetStackCount(), 1);

    Reopen();
    Play("tap btnSettings\nexpect btnPlay Chơi");
    for (const char* icon : {"iconMusicOn", "iconAudioOff", "notifyOn"})
        EXPECT_TRUE(Shows(icon)) << icon;
}

TEST_F(MenuTest, AFlagOfNoLanguageIsReportedAndTheOthersWork) {
    OpenMenu();
    PopupLanguage& popup = Popup::Create<PopupLanguage>();
    // The language is parsed from the name of the flag's sprite, and gift matches none. The swap
    // comes before Show() so that the popup appears with the wrong flag already in its list.
    popup.spriteLanguages.front() = Sprite("ui/icons/gift");
    popup.Show();
    Play("tap PopupLanguage/Vi\nexpect btnPlay Chơi");
    EXPECT_TRUE(Logged("Cannot parse language gift. Incorrect flag name."));
}

TEST_F(MenuTest, TheSettingsOpenEachOfTheGamesAddressesOnce) {
    OpenMenu();
    Play(R"(tap btnSettings
            tap btnRate 5
            tap btnMoreGame
            tap btnLike
            tap btnAbout 5
            tap btnEmail 5)");
    // The settings and the about popup, which five taps opened only once.
    EXPECT_EQ(Popup::GetStackCount(), 2);
    EXPECT_TRUE(Drive().Text("txtVersion").starts_with("Build 1."));
    Play("tap tabMore\ntap btnPrivacy 5");
    EXPECT_FALSE(Shows("aboutContainer"));

    // In the order of the taps: rate, more games, like, email, privacy. The about button opens a
    // popup and adds no address, so five are expected. Their number is asserted before the loop
    // because the loop indexes the opened addresses by this list.
    const char* parts[] = {"id=com.kestrune.vantrelo", "id=com.kestrune.vantrelo", "social.",
                           "subject=Vantrelo", "/privacy"};
    ASSERT_EQ(OpenedUrls().size(), std::size(parts));
    for (std::size_t i = 0; i < std::size(parts); ++i)
        EXPECT_NE(OpenedUrls()[i].find(parts[i]), std::string::npos) << OpenedUrls()[i];
}

TEST_F(MenuTest, TheInstructionsGoRoundOnePageAtATime) {
    OpenMenu();
    Play("tap btnSettings\ntap btnInstruction\nuntil-gone PopupSettings");
    const std::vector<Ref<GameObject>> pages = ComponentAt<PopupInstruction>("PopupInstruction").tips;
    // Goes one turn past the last page to see the first one come round again. With 3 pages, turns
    // 0 to 3 show pages 0, 1, 2 and 0, and the fourth tap leaves page 1 open for the checks after
    // the loop.
    for (std::size_t turn = 0; turn <= pages.size(); ++turn) {
        for (std::size_t page = 0; page < pages.size(); ++page)
            EXPECT_EQ(pages[page]->IsActive(), page == turn % pages.size());
        Drive().Tap("btnNext");
    }
    Play("expect Diamond/txtValue $600\nexpect Rock/txtWeight 9");
}

} // namespace
} // namespace Game
