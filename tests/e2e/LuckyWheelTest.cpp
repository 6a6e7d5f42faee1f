/*
 * Spins the prize wheel for tickets, rubies and videos and checks that the card under the needle
 * is the prize that was paid. A test notes the wallet it expects once the price is taken and
 * starts the spin; ExpectPrize() then adds what the needle shows and compares the sum with the
 * live profile. OpenWheel() and DropTickets() set the ticket count, which decides the kind of spin
 * on offer.
 */
#include "Game/UI/Popups/PopupLuckyWheel.h"
#include "engine/core/Random.h"
#include "support/game/MenuTest.h"

#include <climits>
#include <set>

namespace Game {
namespace {

class LuckyWheelTest : public support::MenuTest {
protected:
    // The defaults read the live profile, so Wallet() is a snapshot of this moment. A named value
    // replaces one count and keeps the rest: {.tickets = 0} is the present wallet without its
    // tickets.
    struct Wallet {
        int gold = Profile().gold;
        int ruby = Profile().ruby;
        int tickets = Profile().spinTicket;

        bool operator==(const Wallet&) const = default;
    };

    /// Opens the wheel with this many tickets, the day's free one included.
    void OpenWheel(int tickets) {
        OpenMenu();
        // One less is stored because opening the wheel adds the daily ticket: for 60 it is 59 and
        // that one.
        Profile().spinTicket = tickets - 1;
        Play("tap btnLuckyWheel\nuntil objClaimTicket");
        Close("PopupConfirm");
    }

    /// Its name, such as "gold50".
    std::string CardUnderNeedle() {
        const float needle = RectTransform::Of(Drive().Get("needle")).ScreenRect().Center().x;
        for (GameObject& card : Drive().Get("strip").Children()) {
            const Rect area = RectTransform::Of(card).ScreenRect();
            // The needle may be up to 40.1% of the card's width from its centre, so 40.1 either
            // way on a card 100 wide. Closer to the edge no card counts, and ExpectPrize() fails.
            if (std::abs(needle - area.Center().x) <= area.Size().x * 0.401f)
                return card.Name();
        }
        return "none";
    }

    /// Waits out a spin, and checks that the wallet holds `paid` and what the needle shows.
    void ExpectPrize(Wallet paid) {
        Drive().Until("PopupConfirm", 6);
        const std::string card = CardUnderNeedle();
        ASSERT_NE(card, "none");
        // The amount starts at the first 1, 2 or 5 in the name, so gold50 gives 50. A name with
        // none of these digits makes substr throw.
        const int amount = std::stoi(card.substr(card.find_first_of("125")));
        paid.gold += card.starts_with("gold") ? amount : 0;
        paid.ruby += card.starts_with("ruby") ? amount : 0;
        paid.tickets += card.starts_with("ticket") ? amount : 0;
        EXPECT_EQ(Wallet(), paid) << card;
        Drive().Wait(1);
        // The wheel and one confirmation; more would mean that the spin had ended twice.
        EXPECT_EQ(Popup::GetStackCount(), 2);
        Close("PopupConfirm");
    }

    /// Uses up the game's chance until its next draw lies at the far end of the table, on the miner.
    void SkipToTheMinerDraw() {
        // The twin starts from the same seed and draws until it meets the number the game has just
        // drawn, which puts both at the same place. It then looks one draw ahead: each value below
        // 0.999 is used up in the game's stream too, and the first one at or above it is left for
        // the spin.
        RandomStream twin(options.seed);
        const int mark = Random::Range(0, INT_MAX);
        while (twin.Range(0, INT_MAX) != mark) {
        }
        while (twin.Range(0.f, 1.f) < 0.999f)
            Random::Range(0.f, 1.f);
    }

    void DropTickets() {
        Profile().spinTicket = 0;
        ComponentAt<PopupLuckyWheel>("PopupLuckyWheel").RefreshUi();
    }
};

TEST_F(LuckyWheelTest, SpinsForATicketRubiesOrAVideoAndKeepsThePrizes) {
    OpenWheel(1);
    EXPECT_FALSE(Shows("btnSpinByRuby"));
    Wallet paid{.tickets = 0};
    Drive().Tap("btnSpin", Burst);
    ExpectPrize(paid);

    DropTickets();
    paid = {.ruby = Profile().ruby - 3};
    Drive().Tap("btnSpinByRuby", Burst);
    ExpectPrize(paid);

    DropTickets();
    // A fresh snapshot, since the earlier prize has changed the wallet. The skipped video must
    // leave it as it is.
    paid = {};
    Drive().Tap("btnSpinByAd");
    EndVideo("btnSkip");
    EXPECT_EQ(Wallet(), paid);
    Drive().Tap("btnSpinByAd", 3);
    EndVideo("btnDone");
    ExpectPrize(paid);

    const Wallet won;
    Reopen();
    Play("tap btnLuckyWheel\nwait 2");
    EXPECT_EQ(Wallet(), won);
}

TEST_F(LuckyWheelTest, EverySpinEndsOnceWithTheNeedleOnItsPrize) {
    OpenWheel(60);
    for (int spin = 0; spin < 60 && !HasFailure(); ++spin) {
        // The shortest take a single frame, in which the strip goes round several times.
        ComponentAt<PopupLuckyWheel>("PopupLuckyWheel").spinTime = std::array{0.001f, 0.05f, 0.7f}[spin % 3];
        const Wallet paid{.tickets = Profile().spinTicket - 1};
        Drive().Tap("btnSpin");
        ExpectPrize(paid);
    }
}

TEST_F(LuckyWheelTest, EveryPrizeHasItsOwnCard) {
    OpenWheel(1);
    std::set<const Image*> cards;
    // Prizes that shared a card would leave the set smaller than the table.
    for (const LuckySpinReward& prize : LuckySpinTable())
        cards.insert(&ComponentAt<PopupLuckyWheel>("PopupLuckyWheel").FindRewardObject(prize));
    EXPECT_EQ(cards.size(), LuckySpinTable().size());
}

TEST_F(LuckyWheelTest, AWonMinerIsShownAndPutToWork) {
    OpenWheel(1);
    SkipToTheMinerDraw();
    // Called directly, so no frame runs in between that could use up the prepared draw.
    ComponentAt<PopupLuckyWheel>("PopupLuckyWheel").OnBtnSpin();
    Drive().Until("claimMiner", 6);
    EXPECT_EQ(CardUnderNeedle(), "miner1");
    EXPECT_TRUE(Shows(fmt::format("minerRenderer/Miner{}", NameOf(Profile().skin.back()))));
    EXPECT_EQ(Profile().skin.size(), 6u);
}

TEST_F(LuckyWheelTest, CannotBeClosedWhileItSpins) {
    OpenWheel(2);
    Play("tap btnSpin\ntap PopupLuckyWheel/btnClose\ntap-at 300 950\nwait 1");
    EXPECT_TRUE(ComponentAt<PopupLuckyWheel>("PopupLuckyWheel").IsShown());
    Play("tap PopupConfirm/btnOk");
    Close("PopupLuckyWheel");
}

TEST_F(LuckyWheelTest, TooFewRubiesLeadToTheShopAndTheNextFreeTicketArrivesByItself) {
    OpenWheel(1);
    DropTickets();
    // One ruby short of the price of 3.
    Profile().ruby = 2;
    const Wallet before;
    Play("tap btnSpinByRuby 5\nuntil objTextConfirm\ntap btnOk\nuntil PopupShop");
    Close("PopupShop");
    EXPECT_EQ(Wallet(), before);
    EXPECT_TRUE(Drive().Text("txtTimeForFreeTicket").starts_with("Free ticket in 23:59:"));

    // The wheel stays open, so the ticket and the spin button have to appear without a new visit.
    Drive().MoveClock(24 * Hour);
    Play("until objClaimTicket 2\nuntil btnSpin 1\nexpect txtTicket 1");
}

} // namespace
} // namespace Game
