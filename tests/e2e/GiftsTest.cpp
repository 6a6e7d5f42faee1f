/*
 * Claims the hourly ladder, the daily VIP gift and the limited offer, and compares the wallet with
 * exact sums counted from the save's 3458 gold. Time is moved by MoveClock, so hours pass in a
 * single step. The ladder starts with a free gift and goes on with gifts paid by watching a video,
 * which ClaimByVideo does from the tap to the closed confirmation. Sums build on earlier claims,
 * so the order of the steps matters.
 */
#include "Game/Manager/Times/IManagerDateTime.h"
#include "Game/UI/Popups/PopupOffer.h"
#include "Game/UI/Scenes/SceneMenu.h"
#include "support/game/MenuTest.h"

namespace Game {
namespace {

class GiftsTest : public support::MenuTest {
protected:
    void ClaimByVideo() {
        // Several quick taps must still lead to one video and one payment; the totals that the
        // ladder test checks would show a second.
        Drive().Tap("btnClaimMore", 3);
        EndVideo("btnDone");
        Close("PopupConfirm");
    }
};

TEST_F(GiftsTest, TheLadderIsClimbedOnceAndRenewsWhileItIsOpen) {
    Start(support::Save::Veteran);
    Drive().Until("PopupHourlyGift");
    EXPECT_FALSE(Shows("txtTime"));
    // A burst of taps pays once: 3458 + 15 is 3473.
    Drive().Tap("btnClaim", Burst);
    Play("expect txtGoldAmount +15\nexpect txtGold 3473");
    EXPECT_TRUE(Drive().Text("txtTime").starts_with("03:59:"));
    Close("PopupConfirm");

    Drive().Tap("btnClaimMore");
    // A skipped video pays nothing and uses up no step, so the offer stays at 30 and the gold at
    // 3473.
    EndVideo("btnSkip");
    Play("expect txtRewardAmount 30\nexpect txtGold 3473");
    ClaimByVideo();

    Reopen();
    Play("tap btnHourlyGift\nexpect txtRewardAmount 35");
    // The free gift and the first video were steps 0 and 1, so these four complete the ladder of
    // six.
    for (int step = 2; step < 6; ++step)
        ClaimByVideo();
    Play("expect txtGold 3623\nexpect txtRuby 102");
    EXPECT_FALSE(Shows("buttonsClaimGroup"));
    EXPECT_FALSE(Shows("notifyHourlyGift"));

    // The popup is still open when the four hours run out, so it has to renew itself without being
    // opened again.
    Drive().MoveClock(4 * Hour);
    Play("until btnClaim 2\nexpect txtRewardAmount 15");
    Close("PopupHourlyGift");
    EXPECT_TRUE(Shows("notifyHourlyGift"));
}

TEST_F(GiftsTest, AUsedUpLadderThatHasExpiredIsAnnouncedAgain) {
    OpenMenu();
    // Climbs the whole ladder through the service, as the popup is not what is tested here.
    for (int step = 0; step < 6; ++step)
        Resolve<IManagerDailyReward>().Claim(DailyReward::HourlyGift);
    Restart();
    Play("until SceneMenu\nwait 2");
    EXPECT_FALSE(Shows("notifyHourlyGift"));
    EXPECT_FALSE(Shows("PopupHourlyGift"));

    Drive().MoveClock(4 * Hour);
    Restart();
    Drive().Until("SceneMenu");
    EXPECT_TRUE(Shows("notifyHourlyGift"));
    Drive().Until("PopupHourlyGift/btnClaim", 2);
}

TEST_F(GiftsTest, AVideoPaysTheGiftItWasStartedForThoughTheLadderExpiresMeanwhile) {
    OpenMenu();
    Play("tap btnHourlyGift\ntap btnClaim\ntap btnOk\ntap btnClaimMore\nuntil HouseAd");
    // The ladder expires while the video for its second step is running. That step's 30 must still
    // be paid, 3458 + 15 + 30 being 3503, and only then does the new ladder offer its free gift.
    Drive().MoveClock(4 * Hour);
    EndVideo("btnDone");
    Play("expect txtGoldAmount +30\nexpect txtGold 3503\nuntil btnClaim 2");
}

TEST_F(GiftsTest, TheVipGiftIsGivenOnceADay) {
    OpenMenu();
    Drive().Tap("btnVipCard");
    Drive().Tap("btnClaim", Burst);
    // The VIP popup and one confirmation: a burst must not stack a second one.
    EXPECT_EQ(Popup::GetStackCount(), 2);

    // An hour short of a day, so the gift must stay locked even after the game is opened anew.
    Drive().MoveClock(23 * Hour);
    Reopen();
    EXPECT_EQ(Profile().gold, 3458 + 130);
    EXPECT_EQ(Profile().spinTicket, 3 + 3);
    Play("tap btnVipCard\nwait 1");
    EXPECT_TRUE(Drive().Text("txtClaim").starts_with("Claim 00:59:"));
    EXPECT_FALSE(ComponentAt<Button>("btnClaim").IsInteractable());

    Drive().MoveClock(Hour);
    Drive().Tap("btnClaim");
    EXPECT_EQ(Profile().gold, 3458 + 260);
}

TEST_F(GiftsTest, TheOfferShowsWhatItHasContainersForUntilItsTimeIsUp) {
    OpenMenu();
    // The spare 30 seconds keep the text at 30:05 while the popup opens. The hours run past 24 and
    // do not turn into days.
    Resolve<IManagerDateTime>().SetCountdownFromNow("OfferPack1", TimeSpan(30 * Hour + 5 * 60 + 30));
    ComponentAt<SceneMenu>("SceneMenu").OnBtnOfferPressed();
    Play("expect PopupOffer/txtAmount 500\nexpect PopupOffer/txtAmount[1] 50");
    EXPECT_TRUE(Drive().Text("txtTimeLeft").starts_with("Time left: 30:05:"));

    PopupOffer& offer = ComponentAt<PopupOffer>("PopupOffer");
    // The popup has no container for a miner, so that reward is passed over, the ruby takes the
    // first container and the second is hidden.
    offer.rewardsDetails = {{Currency::Miner, 1}, {Currency::Ruby, 7}};
    offer.UpdateUI();
    Drive().Expect("PopupOffer/txtAmount", "7");
    EXPECT_FALSE(Shows("PopupOffer/container[1]"));

    Drive().MoveClock(31 * Hour);
    // Gives the countdown time to refresh and notice that it has ended.
    Drive().Wait(1.1);
    EXPECT_EQ(Drive().Text("txtTimeLeft"), "");
    Close("PopupOffer");
}

} // namespace
} // namespace Game
