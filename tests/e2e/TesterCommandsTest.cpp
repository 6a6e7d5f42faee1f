/*
 * Types testers' commands into the running game at many different moments and checks that the run
 * changes as the command says and that nothing of the abandoned level lives on. A test opens the
 * game as a tester's device, brings it to a Moment, notes the Books, types a line and compares the
 * Books again. They have to be noted after the moment is reached, since getting there can itself
 * pay or move the run. Loops end each round with Uninstall, so that the next one starts from
 * nothing.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/DataHelper.h"
#include "Game/Manager/Times/IManagerDailyReward.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/Manager/Wallet/PurchasableDatabase.h"
#include "Game/UI/Popups/Popup.h"
#include "framework/IDataManager.h"
#include "sdk/phone/TesterScreen.h"
#include "support/game/LevelTest.h"
#include "tester/Obfuscate.h"

namespace Game {
namespace {

using enum GameStateType;

/// Where a tester's command finds the game.
enum class Moment {
    // NameOf uses these values as indices from zero. A new moment needs its name at the same
    // position, an entry in AllMoments and a case in Reach.
    MidLevel,
    PausePopup,
    CheatPanel,
    ContinuePopupPoppingIn,
    ContinuePopup,
    ShopOverContinuePopup,
    MinerOffer,
    WinBoard,
    GameOverBoard,
    NextGoalBoard,
};

// The loops below go through this list, so a moment missing here is not tested by them.
constexpr std::array AllMoments{Moment::MidLevel,      Moment::PausePopup,
                                Moment::CheatPanel,    Moment::ContinuePopupPoppingIn,
                                Moment::ContinuePopup, Moment::ShopOverContinuePopup,
                                Moment::MinerOffer,    Moment::WinBoard,
                                Moment::GameOverBoard, Moment::NextGoalBoard};

const char* NameOf(Moment moment) {
    constexpr std::array names{"mid-level",
                               "at the pause popup",
                               "at the cheat panel",
                               "as the continue popup pops in",
                               "at the continue popup",
                               "in the shop over the continue popup",
                               "at the offer of a borrowed miner",
                               "over the win board",
                               "over the game-over board",
                               "over the next goal's board"};
    // The checked access throws for a moment without a name, instead of reading past the end.
    // WinBoard, for one, is 7 and gives the eighth name.
    return names.at(static_cast<std::size_t>(moment));
}

/// What a command may change and what it must not.
struct Books {
    int gold;
    int ruby;
    int level;
    int baseMoney;
    // Spins of the lucky wheel.
    int tickets;

    static Books Now() {
        // Gathers the figures from two records, the player's data and the run's, into a copy that
        // later changes to the game do not touch.
        IDatabaseManager& saves = Resolve<IDatabaseManager>();
        return {saves.Data().gold, saves.Data().ruby, saves.LevelData().levelIndex,
                saves.LevelData().baseMoney, saves.Data().spinTicket};
    }
    // Compares all five figures, so a command that changes one it should leave alone fails the
    // test.
    bool operator==(const Books&) const = default;
    // GoogleTest finds this through the argument's type and prints the figures by name when a
    // comparison fails.
    friend void PrintTo(const Books& books, std::ostream* out) {
        *out << fmt::format("gold {} ruby {} level {} base money {} tickets {}", books.gold, books.ruby,
                            books.level, books.baseMoney, books.tickets);
    }
};

class TesterCommandsTest : public support::LevelTest {
protected:
    /// Above the designed levels, where a difficulty can be forced.
    static constexpr int StartLevel = 12;

    /// A level at `StartLevel` on a tester's device, brought to `moment`, with rubies enough for a pass.
    void OpenAt(Moment moment, std::vector<ItemData> items = {Spare()}) {
        // The level that opens first serves to get at the run; the one under test starts with
        // Reopen, once the level number and the loan are set.
        OpenOnATestersDevice(std::move(items));
        CurrentRun().levelIndex = StartLevel;
        // A loan is for the level that begins with it.
        if (moment == Moment::MinerOffer)
            Resolve<IPurchaseManager>().TrialMinerSkin(MinerTag::Yeti);
        Reopen();
        // Given before the moment is reached, because the shop over the continue popup needs the
        // rubies taken away again.
        Profile().ruby = 5;
        Reach(moment);
    }

    void OpenOnATestersDevice(std::vector<ItemData> items = {Spare()}) {
        // The mark has to be stored before the game boots, so it is written in the hook that runs
        // then, and the hook is set before Open.
        options.beforeBoot = [] {
            JsonDataManager().Set(Encryption::Obfuscate("is_validated_device"), true);
        };
        Open(std::move(items));
    }

    /// The menu, as a launch opens it on a tester's device with the run at `StartLevel`. Its Free Gifts
    /// popup opens by itself a second later.
    void OpenMenu() {
        OpenOnATestersDevice();
        CurrentRun().levelIndex = StartLevel;
        Profile().highestLevel = StartLevel;
        // Restart brings the game back from its save, so the new level has to be written first.
        Resolve<IDatabaseManager>().Save();
        Restart();
        Drive().Until(Names::SceneMenu);
    }

    void Reach(Moment moment) {
        switch (moment) {
        case Moment::MidLevel:
            // Under ten seconds the alarm sounds. Its one sound is checked here, so that a later
            // count of zero means that it was stopped and not that it was missing all along.
            CurrentRun().time = 9;
            Drive().Wait(0.2);
            ASSERT_EQ(Alarms(), 1);
            break;
        case Moment::PausePopup:
            Play("tap btnPause\nuntil PopupPause/btnNext\nwait 1");
            break;
        case Moment::CheatPanel:
            // Ten taps bring out the button of the cheat tools. The notice they cause must be gone
            // before that button is tapped.
            Play("tap CheatButton 10\nuntil CheatToolsButton\nuntil-gone PopupQuickNotify 5");
            Play("tap CheatToolsButton\nuntil PopupCheat/btnReachGoal\nwait 1");
            break;
        case Moment::ContinuePopupPoppingIn:
            // Stops as soon as the popup exists. The next case has the same start but waits for
            // the button and a second more, until the popup has settled.
            CurrentRun().time = 0.1f;
            Play("until PopupContinue");
            break;
        case Moment::ContinuePopup:
            CurrentRun().time = 0.1f;
            Play("until PopupContinue/btnRuby\nwait 1");
            break;
        case Moment::ShopOverContinuePopup:
            // Takes back the rubies given for a pass, so that the ruby button opens the shop.
            Profile().ruby = 0;
            CurrentRun().time = 0.1f;
            Play("until PopupContinue/btnRuby\nwait 1\ntap PopupContinue/btnRuby\nuntil PopupShop\nwait 1");
            break;
        case Moment::MinerOffer:
            // The level is won as for the win board, but the loan taken in OpenAt puts the offer
            // in front of it.
            RunOutOfTimeAtTheGoal();
            Play("until PopupBuyMiner\nwait 1");
            break;
        case Moment::WinBoard:
            RunOutOfTimeAtTheGoal();
            Play("until boardWin");
            break;
        case Moment::GameOverBoard:
            // Short of the goal the clock brings the continue popup, and giving up there ends the
            // run.
            CurrentRun().time = 0.1f;
            Play("tap PopupContinue/btnSurrender\nuntil boardGameObject");
            break;
        case Moment::NextGoalBoard:
            // Passes the level directly, without popup or payment. The task is left to run by
            // itself while the script waits for the board.
            Manager().ContinueGame().Forget();
            Play("until boardNextGoal");
            break;
        }
    }

    /// Adds what the claim dialog on screen shows.
    void AddClaimed(Books& books) {
        // Just the panels on show are counted, as a reward may hold one kind or several. The
        // label's first character is a sign and is cut off, so x20 adds 20.
        Drive().Until("PopupConfirm");
        for (const auto& [panel, label, count] : {std::tuple{"claimGold", "txtGoldAmount", &books.gold},
                                                  {"claimRuby", "txtRubyAmount", &books.ruby},
                                                  {"objClaimTicket", "txtTicketAmount", &books.tickets}})
            if (Drive().Find(fmt::format("PopupConfirm/{}", panel)))
                *count += std::stoi(Drive().Text(label).substr(1));
    }

    static void RunOutOfTimeAtTheGoal() {
        // Base and collected money together come to exactly the goal: for a goal of 3000 and a
        // base of 1000 this collects 2000.
        CurrentRun().collectedMoney = Resolve<IDataHelper>().GetCurrentLevelGoal() - CurrentRun().baseMoney;
        CurrentRun().time = 0.1f;
    }

    // A command and its value are parted by a tab. The two frames let the game take the line up
    // before the test looks at the result.
    void Type(std::string_view line) {
        sdk::TesterScreen::Current().Type(line);
        Drive().RunFrames(2);
    }

    static int Alarms() { return PlayingSounds({"audio/last-10s"}); }

    /// Nothing of the level that was left goes on.
    void ExpectNothingLeftOfTheLevel() {
        EXPECT_EQ(Alarms(), 0);
        EXPECT_FALSE(Drive().Find("PopupContinue"));
        EXPECT_FALSE(Drive().Find("PopupPause"));
        EXPECT_FALSE(Drive().Find("PopupBuyMiner"));
        EXPECT_FALSE(Drive().Find("PopupCheat"));
        EXPECT_FALSE(Drive().Find("PopupShop"));
        // Index 1 is a second scheduler. A level in play may have one, but that of the old level
        // must not run beside it.
        EXPECT_FALSE(Drive().Find("DefaultScheduler[1]"));
    }
};

TEST_F(TesterCommandsTest, SkipLevelEndsTheLevelAndMovesTheRunOnByOne) {
    for (const Moment moment : AllMoments) {
        SCOPED_TRACE(NameOf(moment));
        OpenAt(moment);
        Books expected = Books::Now();
        ++expected.level;
        Type("Skip Level");
        // Long enough for a late popup, payment or scene change of the old level to show itself.
        Drive().Wait(6);
        EXPECT_TRUE(Drive().Find(Names::SceneMenu));
        EXPECT_FALSE(Drive().Find(Names::SceneLoading));
        EXPECT_EQ(Books::Now(), expected);
        EXPECT_EQ(Manager().CurrentGameState(), GameOver);
        // Stricter than the shared check below: at the menu not even one scheduler may be left.
        EXPECT_FALSE(Drive().Find("DefaultScheduler"));
        ExpectNothingLeftOfTheLevel();
        Uninstall();
    }
}

TEST_F(TesterCommandsTest, SkipLevelRightAfterTheLastDeliveryPassesNoSecondLevel) {
    OpenAt(Moment::MidLevel, {Item(ItemTag::Gold500, {0, -3})});
    // Enough for the next level's goal too.
    constexpr int GoalRise = 2705;
    CurrentRun().collectedMoney =
        Resolve<IDataHelper>().GetCurrentLevelGoal() + GoalRise - CurrentRun().baseMoney;
    Grab(0);
    // The command falls in the moment of the delivery, with the money for two goals in hand. A win
    // counted on top of the skip would leave the run at level 14 in place of 13.
    Await(CharacterState::TookItem);
    Books expected = Books::Now();
    ++expected.level;
    Type("Skip Level");
    Drive().Wait(3);
    EXPECT_EQ(Books::Now(), expected);
    EXPECT_FALSE(Drive().Find("boardWin"));
}

TEST_F(TesterCommandsTest, SkipLevelTakesBackTheLoanAndTheBoostersOfTheLevelItSkips) {
    using enum MarketBoosterTag;
    OpenOnATestersDevice();
    CurrentRun().levelIndex = StartLevel;
    CurrentRun().itemsBoughtInMarket = {Watch, Lucky};
    Resolve<IPurchaseManager>().TrialMinerSkin(MinerTag::Yeti);
    // Loan and boosters take hold when a level begins. The two assertions make sure they did, or
    // their absence later would prove nothing.
    Reopen();
    ASSERT_EQ(Profile().selectingMiner, MinerTag::Yeti);
    ASSERT_TRUE(Profile().luckyClover);
    Books expected = Books::Now();
    ++expected.level;
    const int played = Profile().totalLevelPlayed;
    Type("Skip Level");
    Drive().Wait(6);
    KillAndRestart();
    Drive().Until(Names::SceneMenu);
    // Marks the gift as shown, so that its popup does not open over the menu and its play button.
    Resolve<IManagerDailyReward>().HourlyGiftShowed();
    EXPECT_EQ(Books::Now(), expected);
    // The skipped level had been counted when it began; the skip itself adds no other.
    EXPECT_EQ(Profile().totalLevelPlayed, played);
    EXPECT_TRUE(Profile().trialSkin.empty());
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Classic);
    EXPECT_TRUE(CurrentRun().itemsBoughtInMarket.empty());

    // Between levels, what was bought is for the level that is skipped, and the loan for the one played.
    Resolve<IPurchaseManager>().TrialMinerSkin(MinerTag::Panda);
    Play("tap SceneMenu/btnPlay\nuntil SceneMarket\nwait 1");
    CurrentRun().itemsBoughtInMarket = {Watch, Lucky};
    expected = Books::Now();
    ++expected.level;
    Type("Skip Level");
    Drive().Wait(6);
    EXPECT_EQ(Books::Now(), expected);
    // No level had begun with the panda yet, so the skip leaves this loan alone, unlike the yeti's
    // above.
    EXPECT_EQ(Profile().trialSkin, std::vector{MinerTag::Panda});
    Reopen();
    // The watch would have added to the base time, so it has gone with the level it was bought
    // for.
    EXPECT_LE(CurrentRun().time, GameConfigs::LvBaseTime);
    EXPECT_FALSE(Profile().luckyClover);
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Panda);
}

TEST_F(TesterCommandsTest, ACommandThatLeavesTheMenuLeavesNoneOfItsPopups) {
    for (const bool startsALevel : {true, false}) {
        SCOPED_TRACE(startsALevel ? "a difficulty" : "a skip");
        OpenMenu();
        Play("until PopupHourlyGift/btnClaim\nwait 1");
        Books expected = Books::Now();
        // A difficulty starts the same level, while a skip moves on by one.
        expected.level += startsALevel ? 0 : 1;
        if (startsALevel) {
            Type("CheatDifficult\t3");
            Await(Playing, 8);
        } else {
            Type("Skip Level");
        }
        Drive().Wait(3);
        EXPECT_EQ(Popup::GetStackCount(), 0);
        EXPECT_FALSE(Drive().Find("PopupHourlyGift"));
        EXPECT_EQ(Books::Now(), expected);
        Uninstall();
    }
}

TEST_F(TesterCommandsTest, ADifficultyReloadsTheLevelAloneAndPaysNothing) {
    for (const Moment moment : AllMoments) {
        if (moment == Moment::GameOverBoard)
            continue; // the run is back at level 1, where no difficulty is forced
        SCOPED_TRACE(NameOf(moment));
        OpenAt(moment);
        const Books before = Books::Now();
        const int played = Profile().totalLevelPlayed;
        Type("CheatDifficult\t3");
        // At some moments the old level is still in play, and waiting for that state alone would
        // end at once. The count of levels played rises only when the new one has begun.
        ASSERT_TRUE(Drive().RunUntil([&] { return Profile().totalLevelPlayed > played; }, 8));
        Await(Playing);
        ExpectNothingLeftOfTheLevel();
        Drive().Wait(3);
        // Where the level was already won, its pay and its step to the next level are in both sets
        // of figures, and the reload must not repeat them.
        EXPECT_EQ(Books::Now(), before);
        EXPECT_EQ(Manager().CurrentGameState(), Playing);
        EXPECT_EQ(Popup::GetStackCount(), 0);
        Uninstall();
    }
}

TEST_F(TesterCommandsTest, AVideoOnItsWayPassesNoLevelThatACommandReplaced) {
    OpenAt(Moment::ContinuePopup);
    // The price of a pass and the level number are the two places where a pass wrongly given to
    // the new level would show.
    const int cost = CurrentRun().reviveRubyCost;
    Play("tap PopupContinue/btnAd\nuntil HouseAd/btnDone");
    Type("CheatDifficult\t3");
    Await(Playing);
    // The video ends after the level that asked for it has been replaced. The two seconds give its
    // reward time to arrive.
    Play("tap HouseAd/btnDone\nuntil-gone HouseAd\nwait 2");
    EXPECT_EQ(CurrentRun().levelIndex, StartLevel);
    EXPECT_EQ(CurrentRun().reviveRubyCost, cost);
    EXPECT_EQ(Manager().CurrentGameState(), Playing);
}

TEST_F(TesterCommandsTest, AVideoWatchedToItsEndPaysOnceWhateverACommandDoesMeanwhile) {
    /// A rewarded video, and what watching it to its end adds.
    struct Video {
        const char* name;
        std::function<void()> reach;
        const char* button;
        std::function<void(Books&)> pay;
        /// The reward is shown in the claim dialog.
        bool claimed = true;
    };
    // The menu without its gift popup, which would otherwise cover the button under test.
    const auto quietMenu = [this] {
        OpenMenu();
        Resolve<IManagerDailyReward>().HourlyGiftShowed();
    };
    // Filled in by a video's `reach` and read by its `pay`, both through references, so `reach`
    // has to run first.
    int share = 0;
    HourlyGiftReward gift;
    const Video videos[] = {
        {"the menu's", quietMenu, "btnWatchAdTakeGold",
         [](Books& books) { books.gold += GameConfigs::AdRewardGold; }},
        {"the win board's",
         [&] {
             OpenAt(Moment::WinBoard);
             share = std::stoi(Drive().Text("txtReward"));
         },
         "btnAdReward", [&](Books& books) { books.gold += share; }, false},
        {"the hourly gift's",
         [&] {
             // The plain gift comes first, as the video for more is offered after it. It is in the
             // books before they are noted, so `pay` adds just the second helping.
             OpenMenu();
             Play("tap PopupHourlyGift/btnClaim\ntap PopupConfirm/btnOk\nuntil-gone PopupConfirm");
             gift = Resolve<IManagerDailyReward>().GetHourlyGift();
         },
         "btnClaimMore",
         [&](Books& books) {
             (gift.token == InventoryToken::Ruby ? books.ruby : books.gold) += gift.amount;
         }},
        {"the wheel's",
         [&] {
             quietMenu();
             // Uses up the free ticket and then empties the stock, which leaves a video as the way
             // to spin.
             Resolve<IManagerDailyReward>().GetFreeLuckyWheelTicket();
             Profile().spinTicket = 0;
             // After an interstitial, if one is ready.
             Drive().Tap("btnLuckyWheel");
             (void)Drive().RunUntil(
                 [&] { return Drive().Find("HouseAd") || Drive().Find("PopupLuckyWheel"); });
             if (Drive().Find("HouseAd"))
                 Play("tap HouseAd/btnSkip\nuntil-gone HouseAd");
             Play("until PopupLuckyWheel\nwait 1");
         },
         "btnSpinByAd", [this](Books& books) { AddClaimed(books); }},
        // The level that a command ended is not passed.
        {"the continue popup's", [this] { OpenAt(Moment::ContinuePopup); }, "PopupContinue/btnAd",
         [](Books&) {}, false},
    };
    for (const Video& video : videos) {
        for (const bool watched : {false, true}) {
            SCOPED_TRACE(fmt::format("{} video, {}", video.name, watched ? "watched" : "skipped"));
            video.reach();
            // Or the menu that the command opens would offer it.
            Resolve<IManagerDailyReward>().HourlyGiftShowed();
            Books expected = Books::Now();
            ++expected.level;
            // Three taps must still lead to one video and one reward.
            Drive().Tap(video.button, 3);
            Drive().Until("HouseAd/btnSkip");
            // Typed while the video covers the game, so the reward comes back to a menu and not to
            // the place that asked for it.
            Type("Skip Level");
            Play("wait 1\npause-app\nresume-app");
            Play(watched ? "until HouseAd/btnDone\ntap HouseAd/btnDone" : "tap HouseAd/btnSkip");
            Play("until-gone HouseAd\nwait 4");
            // A skipped video pays nothing, and the books then differ by the skipped level alone.
            if (watched)
                video.pay(expected);
            EXPECT_EQ(Books::Now(), expected);
            EXPECT_TRUE(Drive().Find(Names::SceneMenu));
            // The claim dialog is the one popup allowed over the menu. The win board's share is
            // paid without one.
            EXPECT_EQ(Popup::GetStackCount(), watched && video.claimed ? 1 : 0);
            Uninstall();
        }
    }
}

TEST_F(TesterCommandsTest, CommandsThatStayLeaveTheMomentAsItWas) {
    for (const Moment moment : AllMoments) {
        SCOPED_TRACE(NameOf(moment));
        OpenAt(moment);
        Books expected = Books::Now();
        // CheatLevel sets the level outright, so this holds even at the game-over board, where the
        // run is back at level 1.
        expected.level = 15;
        // CheatGold adds to the money of the run and not to the player's gold bars.
        expected.baseMoney += 500;
        for (const PackageData& grant :
             PurchasableDatabase::Shipped().FindIapPackage(IapIds::SubscriptionVip1)->packageData) {
            // The pack's other grants are passed over, since the books have no figure for them.
            expected.gold += grant.category == PurchasableCategory::Gold ? grant.sellingAmount : 0;
            expected.ruby += grant.category == PurchasableCategory::Ruby ? grant.sellingAmount : 0;
        }
        const GameStateType state = Manager().CurrentGameState();
        const int popups = Popup::GetStackCount();
        // AutoPlay is typed twice, on and off again, and must leave no object behind.
        for (const char* line : {"NOTIFY_WHEEL_TICKET", "NOTIFY_GIFT_HOUR", "NOTIFY_NEW_DAY",
                                 "NOTIFY_END_DAY", "NOTIFY_7_DAYS", "NOTIFY_5_DAYS", "NOTIFY_2_DAYS",
                                 "AutoPlay", "AutoPlay", "CheatVip", "CheatGold\t500", "CheatLevel\t15"})
            Type(line);
        EXPECT_EQ(Books::Now(), expected);
        EXPECT_EQ(Manager().CurrentGameState(), state);
        EXPECT_EQ(Popup::GetStackCount(), popups);
        EXPECT_FALSE(Drive().Find("AutoPlay"));
        // Checked in both directions: the popup must survive where it was open and must not appear
        // where it was not.
        EXPECT_EQ(Drive().Find("PopupContinue") != nullptr, moment == Moment::ContinuePopupPoppingIn ||
                                                                moment == Moment::ContinuePopup ||
                                                                moment == Moment::ShopOverContinuePopup);
        EXPECT_EQ(Drive().Find("PopupBuyMiner") != nullptr, moment == Moment::MinerOffer);
        Uninstall();
    }
}

} // namespace
} // namespace Game
