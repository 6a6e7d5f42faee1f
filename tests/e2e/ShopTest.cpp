/*
 * Plays a stored veteran save through the shop, the market before a level and the offer to buy a
 * borrowed miner, and checks what is paid, granted and kept. Tests press buttons through scripts
 * given to Play, and set up or read the state directly through Profile(), CurrentRun() and
 * Inventory(). SetUp ends at the bare menu, where each test begins. Relaunch kills the game and
 * starts it again, which tells what was saved from what was merely shown. The four suite names are
 * aliases of one fixture and share its start and helpers.
 */
#include "Game/Configs/MinerNames.h"
#include "Game/Manager/Wallet/IInventory.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupShop.h"
#include "Game/UI/Scenes/SceneMarket.h"
#include "Game/UI/Shop/ShopMinerPackage.h"
#include "support/game/LevelTest.h"

namespace Game {
namespace {

using enum MarketBoosterTag;
// Taps sent in a row at a button that must act once. Scripts write the same count out as 8.
constexpr int Burst = 8;

/// The veteran has 3458 gold bars, 92 rubies and five miners, and $8248 before level 7.
class ShoppingTest : public support::LevelTest {
protected:
    void SetUp() override {
        options.boot.cloud = "off";
        Start(support::Save::Veteran);
        AwaitMenu();
    }

    void AwaitMenu() {
        // The gift popup opens by itself a little after the menu, and not on every visit. The wait
        // gives it time to show, so that it cannot cover a button or add to the popup stack later
        // in the test.
        Play("until SceneMenu \n wait 3");
        if (Drive().Find("PopupHourlyGift"))
            Play("tap PopupHourlyGift/btnClose \n until-gone PopupHourlyGift");
    }

    /// Only what the game has saved by itself survives this.
    void Relaunch() {
        // No save is asked for here; the three seconds are what the game gets to write its own
        // before it is killed.
        Drive().Wait(3);
        KillAndRestart();
        AwaitMenu();
    }

    /// Both go on until the next video may be asked for.
    void WatchVideo() { Play("until HouseAd/btnDone \n tap HouseAd/btnDone \n wait 1.8"); }
    void SkipVideo() { Play("tap HouseAd/btnSkip \n wait 1.8"); }
    void Confirm() { Play("tap PopupConfirm/btnOk \n until-gone PopupConfirm"); }

    /// The path of a miner's card in the open miner tab.
    std::string Card(MinerTag tag) {
        Drive().Until("minerCard");
        const auto cards = Drive().Get("PopupShop").GetAllInChildren<ShopMinerPackage>();
        // The position among the shop's cards becomes the index in the path, so the sixth card is
        // minerCard[5]. For a tag without a card the index equals the number of cards, one past
        // the last.
        const auto card = std::ranges::find(cards, tag, [](const auto& each) { return each->minerTag; });
        return fmt::format("minerCard[{}]", card - cards.begin());
    }

    /// With exactly these on the shelves.
    void EnterMarket(std::initializer_list<MarketBoosterTag> wares) {
        // Emptied first, so that a later look at the list finds just what the test itself has
        // bought.
        CurrentRun().itemsBoughtInMarket.clear();
        Play("tap SceneMenu/btnPlay \n until SceneMarket \n wait 0.1");
        // Overrides the market's own choice of wares in both directions: a listed tile is shown
        // even if it was hidden, and the others are hidden.
        for (const Ref<MarketItem>& tile : ComponentAt<SceneMarket>("SceneMarket").marketItems)
            tile->SetVisible(std::ranges::count(wares, tile->boosterTag) > 0);
    }

    /// Borrows him for a video in the miner shop, and plays on through the market to a won level, whose
    /// offer to buy him has been open for `offerSeconds`.
    void WinWithBorrowed(MinerTag tag, double offerSeconds = 1) {
        Play("tap SceneMenu/btnCharacter");
        Drive().Tap(Card(tag) + "/btnFreeTry");
        WatchVideo();
        // Leaves the market without buying, so that no booster plays a part in the level.
        Play("tap PopupShop/btnClose \n tap SceneMenu/btnPlay \n tap SceneMarket/btnNext");
        Await(GameStateType::Playing);
        EXPECT_EQ(Profile().selectingMiner, tag);
        // The money puts the run over its goal and the clock has a tenth of a second left, so the
        // level is won at once without any digging.
        CurrentRun().collectedMoney = 9000;
        CurrentRun().time = 0.1f;
        // The offer takes no tap in its first second, hence the default of 1 for tests that go on
        // to press its buttons.
        Play(fmt::format("until PopupBuyMiner \n wait {}", offerSeconds));
    }

    /// From the menu, through the market.
    void PlayLevel() {
        Play("tap SceneMenu/btnPlay \n tap SceneMarket/btnNext");
        Await(GameStateType::Playing);
    }

    /// Runs the clock out short of the goal and, without a ruby to pass, opens the miner tab from there.
    void ShopAtTheContinuePopup() {
        // With no rubies against a price of 1, the ruby button leads to the shop instead of
        // passing the level. The price stays at 1 afterwards, so a single ruby is then enough for
        // the pass.
        Profile().ruby = 0;
        CurrentRun().baseMoney = 0;
        CurrentRun().reviveRubyCost = 1;
        CurrentRun().time = 0.1f;
        // The packs have to be on screen before the tab is changed, or the tap could come while
        // the shop is still opening.
        Play("tap PopupContinue/btnRuby 8 \n until pack1 \n tap tabMiner");
    }

    // Needs the miner tab to be open already, since Card reads the shop's cards.
    void Borrow(MinerTag tag) {
        Drive().Tap(Card(tag) + "/btnFreeTry");
        WatchVideo();
    }

    // Gives the second round of a loop the same untouched save that SetUp gave the first.
    void Reinstall() {
        Uninstall();
        Start(support::Save::Veteran);
        AwaitMenu();
    }

    // Gold bars come first and rubies second, as in the pairs the tests compare with.
    static std::pair<int, int> Wallet() { return {Profile().gold, Profile().ruby}; }
    static IInventory& Inventory() { return Resolve<IInventory>(); }
};

using ShopTest = ShoppingTest;
using MarketTest = ShoppingTest;
using BuyMinerTest = ShoppingTest;
using LoanTest = ShoppingTest;

TEST_F(ShopTest, EachPackIsPaidAndGrantedOnceAndKept) {
    struct Case {
        const char* tab;
        const char* pack;
        bool video;
        std::pair<int, int> wallet;
    };
    Play("tap SceneMenu/btnShopGold");
    // The wallets run on from row to row, so the order of the rows matters. From 3458 bars and 92
    // rubies, pack3 adds 110 bars for 10 rubies and a video adds 20 bars; then pack4 takes 700
    // bars for 40 rubies and a video adds 2 rubies.
    for (const Case& each :
         {Case{"tabGold", "pack3", false, {3568, 82}}, Case{"tabGold", "pack1", true, {3588, 82}},
          Case{"tabRuby", "pack4", false, {2888, 122}}, Case{"tabRuby", "pack1", true, {2888, 124}}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.tab, each.pack));
        Play(fmt::format("tap {} 3 \n tap {}/btnBuy {}", each.tab, each.pack, Burst));
        if (each.video)
            WatchVideo();
        // The shop and one claim dialog. Had the burst bought the pack more than once, the wallet
        // below would be off as well.
        EXPECT_EQ(Popup::GetStackCount(), 2);
        Confirm();
        EXPECT_EQ(Wallet(), each.wallet);
    }
    Play("expect PopupShop/txtCurrentGold 2888 \n expect PopupShop/txtCurrentRuby 124");
    Relaunch();
    EXPECT_EQ(Wallet(), std::pair(2888, 124));
}

TEST_F(ShopTest, RefusalsAndSkippedVideosChangeNothingAndLeadToTheMissingCurrency) {
    Profile().gold = 30;
    // A copy of the whole profile, taken after the gold is lowered, so the comparison at the end
    // also notices changes outside the wallet.
    const PersistentGameData before = Profile();
    Play("tap SceneMenu/btnShopGold \n tap pack1/btnBuy");
    SkipVideo();
    Play("tap pack6/btnBuy 8 \n expect txtTextConfirm Not enough rubies. Get some more?");
    Confirm();
    // Both tabs have a pack2, and its reward tells which one is open: 5 in the ruby tab, 50 in the
    // gold tab.
    Play(R"(expect pack2/txtGoldReward 5
            tap pack2/btnBuy
            expect txtTextConfirm Not enough gold bars. Get some more?)");
    Confirm();
    Play("expect pack2/txtGoldReward 50 \n tap tabMiner");

    Drive().Tap(Card(MinerTag::Vampire) + "/btnFreeTry");
    SkipVideo();
    // He is sold for rubies, so agreeing to get more must open the ruby tab, where pack2 shows 5
    // again.
    Drive().Tap(Card(MinerTag::Vampire) + "/btnSaleOff", Burst);
    Confirm();
    Play("expect pack2/txtGoldReward 5");
    // The refusals have changed the tab of the one shop and have not stacked a new shop for each.
    EXPECT_EQ(Popup::GetStackCount(), 1);
    EXPECT_EQ(Profile(), before);
}

TEST_F(ShopTest, MinersAreBoughtBorrowedAndSelected) {
    Play("tap SceneMenu/btnCharacter");
    EXPECT_EQ(Card(MinerTag::King), "minerCard[5]") << "the borrowed one, after the five that are owned";
    // Looked up once and used until the relaunch: buying and borrowing must leave his card in its
    // place.
    const std::string viking = Card(MinerTag::Viking);
    Drive().Expect(viking + "/txtName", "Bjarni Bigoar");
    Drive().Tap(viking + "/btnSaleOff", Burst);
    EXPECT_TRUE(Drive().Find(viking + "/check"));
    Drive().Tap(Card(MinerTag::Ninja) + "/btnSaleOff", Burst);
    // Buying the ninja has put the ninja to work, so the viking's check mark has given way to a
    // select button.
    EXPECT_TRUE(Drive().Find(viking + "/btnSelect"));

    Drive().Tap(Card(MinerTag::Yeti) + "/btnFreeTry", Burst);
    WatchVideo();
    EXPECT_TRUE(Drive().Find(Card(MinerTag::Yeti) + "/check"));
    EXPECT_TRUE(Drive().Find(Card(MinerTag::King) + "/btnSaleOff")) << "a new loan ends the old one";
    // Putting an owned miner to work does not end the loan: after the relaunch the yeti is still
    // on trial while the viking is selected.
    Drive().Tap(viking + "/btnSelect");

    Relaunch();
    EXPECT_EQ(Wallet(), std::pair(3458 - 200, 92 - 40));
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Viking);
    EXPECT_TRUE(Inventory().IsMinerOwned(MinerTag::Ninja));
    EXPECT_EQ(Profile().trialSkin, std::vector{MinerTag::Yeti});
}

TEST_F(ShopTest, AWatchedVideoPaysAlthoughItsCardIsGone) {
    Play("tap SceneMenu/btnCharacter");
    Drive().Tap(Card(MinerTag::Chef) + "/btnFreeTry");
    Play("until HouseAd/btnDone");
    // Changes the tab while the video is still running, which takes away the card that asked for
    // it. The reward must not depend on that card.
    Popup::Get<PopupShop>().ShowShop(ShopTabType::App);
    WatchVideo();
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Chef);
}

TEST_F(ShopTest, ATabAskedForWhileTheShopAppearsOpensAndTheOpenTabIsNotBuiltAgain) {
    PopupShop::Open(ShopTabType::Gold);
    // Comes while the first call is still bringing the shop up. The later tab must win, and both
    // calls must end in a single popup.
    PopupShop::Open(ShopTabType::Ruby);
    Play("until pack5 \n expect pack2/txtGoldReward 5");
    const Ref<GameObject> card = Drive().Get("pack2");
    Play("tap tabRuby 3 \n wait 1");
    // The reference turns false when its object is destroyed, so this fails if tapping the open
    // tab has built the cards anew.
    EXPECT_TRUE(card);
    EXPECT_EQ(Popup::GetStackCount(), 1);
}

TEST_F(ShopTest, TheMinerTabIsLockedBelowLevelSixAndAnAppOpensItsPageOnce) {
    Profile().highestLevel = 5;
    // After the refused tap the packs are looked for again, as the shop must stay on the tab it
    // was showing.
    Play(R"(tap SceneMenu/btnShopRuby
            until pack1
            tap tabMiner
            expect txtNotify Miners unlock at level 6.
            until pack5 0
            tap tabApp
            tap appCard[12] 8)");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{
                                "https://apps.example.com/store/apps/details?id=com.kestrune.moonbakery"});
}

TEST_F(ShopTest, RubiesBoughtFromTheContinuePopupPassTheLevel) {
    Profile().ruby = 0;
    // Set before the level is opened again, so that it begins without money and its clock runs out
    // short of the goal.
    CurrentRun().baseMoney = 0;
    Reopen();
    CurrentRun().time = 0.1f;
    Play("tap PopupContinue/btnRuby 8 \n tap pack2/btnBuy");
    Confirm();
    Play(R"(tap PopupShop/btnClose
            expect PopupContinue/txtRuby 5
            tap PopupContinue/btnRuby
            until boardWin)");
    // The pack brought 5 rubies and the pass took 2 of them, once.
    EXPECT_EQ(Profile().ruby, 3);
}

TEST_F(MarketTest, BoostersBoughtByMoneyAndByVideoAreKeptAndFeltInTheNextLevel) {
    Profile().dynamite = 2;
    EnterMarket({Strength, Dynamite, Watch, Rock});
    IGamePlayMarket& market = Resolve<IGamePlayMarket>();
    const int left = 8248 - market.GetPriceForBooster(Strength) - market.GetPriceForBooster(Dynamite);

    // A tap on a ware that is already selected buys it, so the burst on itemStrength selects it
    // and pays for it once, while the dynamite is bought with the button.
    Play("tap itemStrength 8 \n tap itemDynamite \n tap btnBuyUseGold 8 \n expect txtDynamite x3 \n tap "
         "itemWatch");
    // The watch is offered for a video alone, which is why its price is missing from the sum
    // above.
    EXPECT_FALSE(Drive().Find("btnBuyUseGold"));
    EXPECT_NE(Drive().Text("txtSeller").find("pocket watch"), std::string::npos);
    Play("tap btnBuyUseAd 8");
    WatchVideo();
    Drive().Expect("txtLvGold", fmt::format("${}", left));

    Relaunch();
    EXPECT_EQ(CurrentRun().itemsBoughtInMarket, (std::vector{Strength, Dynamite, Watch}));
    // Read after the relaunch and before the burst on btnNext, which must start one level and not
    // several.
    const int played = Profile().totalLevelPlayed;
    Play("tap SceneMenu/btnPlay \n tap SceneMarket/btnNext 8 \n expect txtSeller ...");
    Await(GameStateType::Playing);
    EXPECT_EQ(Profile().totalLevelPlayed, played + 1);
    EXPECT_EQ(CurrentRun().baseMoney, left);
    // From here each booster is looked for where the level feels it: the watch in the clock, the
    // strength in its flag. The rock lay on the shelf unbought and must leave no trace, and the
    // dynamite must not be handed out a second time.
    EXPECT_GT(CurrentRun().time, 70);
    EXPECT_TRUE(Profile().strengthBooster);
    EXPECT_FALSE(Profile().stoneRockBooster);
    EXPECT_EQ(Profile().dynamite, 3);
}

TEST_F(MarketTest, ARefusalOrASkippedVideoKeepsTheSelectionAndChangesNothing) {
    CurrentRun().baseMoney = 100;
    EnterMarket({Diamond, Watch});
    // Copied once the market is open, because entering it has already changed the run.
    const LevelPlayData before = CurrentRun();
    Play("tap itemDiamond \n tap btnBuyUseGold 8 \n expect txtNotify Not enough money!");
    EXPECT_EQ(Popup::GetStackCount(), 1);
    // The diamond is still selected after the refusal, and without the money for it this second
    // tap asks for a video.
    Play("tap itemDiamond");
    SkipVideo();
    EXPECT_TRUE(Drive().Text("txtNotify").starts_with("The video"));
    EXPECT_EQ(CurrentRun(), before);

    // No ware is tapped again before this: the purchase works because the skipped video has kept
    // the selection.
    Play("tap btnBuyUseAd");
    WatchVideo();
    EXPECT_EQ(CurrentRun().itemsBoughtInMarket, std::vector{Diamond});
    EXPECT_EQ(CurrentRun().baseMoney, 100);
    Play("tap SceneMarket/btnShopGold 8");
    EXPECT_EQ(Popup::GetStackCount(), 1);
}

TEST_F(MarketTest, TheLastPurchaseEndsTheVisitOnceItsDialogIsClosed) {
    EnterMarket({Miner});
    // The first tap selects the ware and the second asks for its video.
    Play("tap itemMiner 2");
    WatchVideo();
    // After five seconds the market must still be there, as the open dialog holds it. Closing the
    // dialog starts the level without a tap on btnNext.
    Play("wait 5 \n expect SceneMarket/txtSeller Good Luck");
    Confirm();
    Await(GameStateType::Playing);
    EXPECT_TRUE(Profile().goldBooster);
}

TEST_F(BuyMinerTest, TheWinGoesOnAfterTheClaimAndTheMinerIsKept) {
    WinWithBorrowed(MinerTag::Chef);
    // The win has paid its 90 gold bars already.
    Play(R"(expect PopupBuyMiner/txtMoney 3548
            expect PopupBuyMiner/txtCost 280
            pause-app
            resume-app
            tap PopupBuyMiner/btnBuy 8
            wait 3
            until SceneGame 0)");
    // One dialog for eight taps, and the game scene still stands under it three seconds later: the
    // win waits for the dialog to close.
    EXPECT_EQ(Popup::GetStackCount(), 1);
    Confirm();
    Play("until boardWin");
    Relaunch();
    EXPECT_EQ(Profile().gold, 3458 + 90 - 280);
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Chef);
    EXPECT_TRUE(Inventory().IsMinerOwned(MinerTag::Chef));
    EXPECT_EQ(CurrentRun().levelIndex, 8);
}

TEST_F(BuyMinerTest, TheOfferTakesNoTapInItsFirstSecond) {
    // Half a second in, both taps below fall within the time when the offer takes none.
    WinWithBorrowed(MinerTag::Chef, 0.5);
    TapNow("PopupBuyMiner/btnBuy");
    TapNow("PopupBuyMiner/background");
    Play("wait 0.1");
    EXPECT_EQ(Popup::GetStackCount(), 1) << "no claim, no shop";
    EXPECT_TRUE(Drive().Find("PopupBuyMiner"));
    EXPECT_EQ(Wallet(), std::pair(3458 + 90, 92)) << "only the win's bars";
    Play("tap PopupBuyMiner/btnClose \n until boardWin");
}

TEST_F(BuyMinerTest, DecliningEndsTheLoan) {
    WinWithBorrowed(MinerTag::Chef);
    Play("tap PopupBuyMiner/btnClose 8 \n until boardWin");
    // With the loan over, the work falls to the classic miner.
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Classic);
    EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::Chef));
    EXPECT_EQ(Wallet(), std::pair(3458 + 90, 92));
}

TEST_F(BuyMinerTest, ARefusalLeadsToTheShopAndAMinerBoughtThereIsNotChargedAgain) {
    WinWithBorrowed(MinerTag::Alien);
    // He costs 110 rubies and the veteran has 92, so the offer leads to the ruby tab, where pack4
    // brings 40 more.
    Play("tap PopupBuyMiner/btnBuy");
    Confirm();
    Play("tap pack4/btnBuy");
    Confirm();
    Play("expect PopupBuyMiner/txtMoney 132 \n tap tabMiner");
    // The won level has ended his loan, so his price is back on his card; a miner borrowed now is for
    // the next level.
    Drive().Tap(Card(MinerTag::Chef) + "/btnFreeTry");
    WatchVideo();
    Drive().Tap(Card(MinerTag::Alien) + "/btnSaleOff");
    Play("tap PopupShop/btnClose \n tap PopupBuyMiner/btnBuy \n until claimMiner");
    Confirm();
    Play("until boardWin");
    // The card has charged the 110. The offer's own button then just hands him over; 22 rubies
    // could not have paid for him twice.
    EXPECT_EQ(Profile().ruby, 132 - 110);
    EXPECT_TRUE(Inventory().IsMinerOwned(MinerTag::Alien));
    EXPECT_TRUE(Inventory().IsMinerBorrowed(MinerTag::Chef));
}

TEST_F(LoanTest, AMinerBorrowedAtTheContinuePopupDigsTheNextLevelAndIsTakenBackAtItsEnd) {
    PlayLevel();
    ShopAtTheContinuePopup();
    Borrow(MinerTag::Yeti);
    Play("tap PopupShop/btnClose \n tap PopupContinue/btnAd");
    WatchVideo();
    Play("until-gone PopupContinue \n wait 2");
    // The two seconds before this would have let the offer appear. The level was passed with him
    // on loan, but another miner was at work in it.
    ASSERT_FALSE(Drive().Find("PopupBuyMiner")) << "he has not dug yet";
    Play("until boardWin \n tap btnReward \n tap SceneMarket/btnNext");
    Await(GameStateType::Playing);
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Yeti);

    // The run began this level without base money, so the whole goal has to come from here.
    CurrentRun().collectedMoney = 20'000;
    CurrentRun().time = 0.1f;
    Play(fmt::format("until PopupBuyMiner \n expect PopupBuyMiner/txtName {}", MinerName(MinerTag::Yeti)));
    Play("tap PopupBuyMiner/btnClose 8 \n until boardWin");
    EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::Yeti));
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Classic);
}

TEST_F(LoanTest, ALoanForTheNextLevelOutlivesAKillAtTheBoardAndEndsWithThatLevel) {
    PlayLevel();
    ShopAtTheContinuePopup();
    Borrow(MinerTag::Panda);
    // Exactly the price that the helper has set for the pass.
    Inventory().AddToken(InventoryToken::Ruby, 1);
    Play("tap PopupShop/btnClose \n tap PopupContinue/btnRuby \n until boardWin");
    Relaunch();
    // The list holds the panda alone, so the king, whom the save had on loan, has gone with the
    // level just passed.
    EXPECT_EQ(Profile().trialSkin, std::vector{MinerTag::Panda});

    PlayLevel();
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Panda);
    Play("tap btnPause \n tap PopupPause/btnMenu");
    AwaitMenu();
    PlayLevel();
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Panda) << "a level left for the menu is not over";
    CurrentRun().time = 0.1f;
    Play("tap PopupContinue/btnSurrender \n until SceneMenu");
    Relaunch();
    EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::Panda));
}

TEST_F(LoanTest, ALoanEndsWithItsLevelWhoeverDigsAtTheEnd) {
    for (const bool surrender : {true, false}) {
        SCOPED_TRACE(surrender ? "surrendered" : "passed");
        if (!surrender)
            Reinstall();
        // Must differ from the classic miner, who takes over when a loan ends. Otherwise a lost
        // selection would look like a kept one.
        const MinerTag own = Profile().skin.back();
        ASSERT_NE(own, MinerTag::Classic);
        Play("tap SceneMenu/btnCharacter");
        Borrow(MinerTag::Chef);
        Play("tap PopupShop/btnClose");
        PlayLevel();
        ShopAtTheContinuePopup();
        // The borrowed miner is no longer at work when the level ends, and his loan has to end all
        // the same.
        Drive().Tap(Card(own) + "/btnSelect");
        Play("tap PopupShop/btnClose");
        if (surrender) {
            Play("tap PopupContinue/btnSurrender \n until SceneMenu");
        } else {
            Play("tap PopupContinue/btnAd");
            WatchVideo();
            Play("until boardWin");
        }
        EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::Chef));
        EXPECT_EQ(Profile().selectingMiner, own);
        // The same two checks follow again, first for the running game and then for what it has
        // saved.
        Relaunch();
        EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::Chef));
        EXPECT_EQ(Profile().selectingMiner, own);
    }
}

TEST_F(LoanTest, ALoanLeftUnusedEndsWithTheLevelAndThePlayersOwnMinerStaysAtWork) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        if (!won)
            Reinstall();
        // The veteran has the king on loan, and his own astronaut at work.
        ASSERT_EQ(Profile().selectingMiner, MinerTag::Astronaut);
        ASSERT_TRUE(Inventory().IsMinerBorrowed(MinerTag::King));
        PlayLevel();
        // With the save's own $8248 the level is won as soon as the clock runs out; without it the
        // goal is missed.
        if (!won)
            CurrentRun().baseMoney = 0;
        CurrentRun().time = 0.1f;
        Play(won ? "until boardWin" : "tap PopupContinue/btnSurrender \n until SceneMenu");
        EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::King));
        EXPECT_EQ(Profile().selectingMiner, MinerTag::Astronaut);
        Relaunch();
        EXPECT_EQ(Profile().selectingMiner, MinerTag::Astronaut);
        EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::King));
    }
}

TEST_F(LoanTest, AKillAtTheOfferAfterAWinCannotKeepTheLoan) {
    WinWithBorrowed(MinerTag::Chef);
    Relaunch();
    // The win was saved before the offer was answered, so the kill loses neither the next level
    // nor the end of the loan.
    EXPECT_EQ(CurrentRun().levelIndex, 8);
    EXPECT_FALSE(Inventory().IsMinerOwnedOrBorrowed(MinerTag::Chef));
    PlayLevel();
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Classic);
}

} // namespace
} // namespace Game
