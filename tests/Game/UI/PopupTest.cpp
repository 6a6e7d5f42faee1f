/*
 * Taps through popups as a player would and checks what stays open, what gets called and in which
 * order. The fixture starts the game from the veteran save and then swaps in an empty scene, so
 * that no game screen competes for the taps. Ask() opens a question whose OK raises a counter, and
 * the tests hold it by a Ref that turns false once the popup is gone. The last test needs no
 * popup: it steps a miner renderer through the characters.
 */
#include "Game/UI/Popups/Popup.h"
#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/UI/ClickUIEvent.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupQuickNotify.h"
#include "content/Miners.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

/// Notes what the banner is told.
struct BannerSpy final : IManagerAd {
    Task<bool> Initialize() override { co_return true; }
    void ShowBanner() override { calls.emplace_back("show"); }
    void HideBanner() override { calls.emplace_back("hide"); }
    Task<> ShowInterstitial() override { co_return; }
    Task<bool> ShowVideoReward() override { co_return false; }

    // The tests add entries of their own, "scene" and "resumed", so that one list shows the order
    // across banner, popup and scene.
    std::vector<std::string> calls;
};

/// All services, under an empty scene.
class PopupTest : public support::GameTest {
protected:
    PopupTest() {
        Start(support::Save::Veteran);
        Drive().Wait(5);
        Scenes::Register("Empty", [](GameObject&) {});
        // Forget() leaves the load running unattended, so the fixture has to wait for the scene by
        // name before a test begins.
        Scenes::Load("Empty").Forget();
        Drive().Until("Empty");
    }

    /// Shows a question whose OK counts up `accepted`.
    Ref<PopupConfirm> Ask() {
        PopupConfirm& popup = Popup::Create<PopupConfirm>();
        popup.ShowTextConfirm("Sure?", [this] { ++accepted; });
        return popup;
    }

    int accepted = 0;
};

TEST_F(PopupTest, ClosingOneResumesThePopupBeneathAndClosingTheLastResumesTheScene) {
    // The spy has to be in place before the first popup opens, or that popup's banner call would
    // miss the list.
    BannerSpy& spy = ServiceLocator::Instance().Provide(std::make_shared<BannerSpy>());
    ObserverHandle handle;
    handle.AddObserver(Resolve<IGeneralEvents>(), {[&spy](EventId event) {
                           if (event == EventId::SceneResume)
                               spy.calls.emplace_back("scene");
                       }});

    const Ref<PopupConfirm> lower = Ask();
    const Ref<PopupConfirm> upper = Ask();
    // A second Show() of an open popup adds no stack entry: the count stays 2. It does tell the
    // banner again, which makes three shows for two questions.
    lower->Show();
    lower->OnResume([&spy] { spy.calls.emplace_back("resumed"); });
    EXPECT_EQ(Popup::GetStackCount(), 2);
    EXPECT_EQ(&Popup::Get<PopupConfirm>(), lower.Get());
    EXPECT_FALSE(Popup::IsExist<PopupQuickNotify>());

    // The index counts from 0, so [1] is the upper question. Its OK accounts for the single
    // acceptance at the end.
    Play("tap PopupConfirm[1]/btnOk\nwait 0.5");
    EXPECT_FALSE(upper);
    EXPECT_THAT(spy.calls, ElementsAre("show", "show", "show", "resumed"));

    // With the list emptied, the last check also proves that closing the last popup neither hides
    // the banner nor resumes a popup.
    spy.calls.clear();
    Play("tap-at 10 10\nwait 0.5");
    EXPECT_FALSE(lower);
    EXPECT_THAT(spy.calls, ElementsAre("scene"));
    EXPECT_EQ(accepted, 1) << "a tap outside is no OK";
}

TEST_F(PopupTest, ItActsOnNoTapWhileItGrowsOrShrinks) {
    const Ref<PopupConfirm> popup = Ask();
    int clicks = 0;
    GameObject& ok = Drive().Get("PopupConfirm/btnOk");
    ok.Get<Button>()->onClick.Connect([&clicks] { ++clicks; });

    const Ref<RectTransform> rect = RectTransform::Of(ok);
    while (popup) {
        // Read before the tap, because a tap that counts starts the hiding and would change the
        // answer.
        const bool due = popup->IsShown();
        const int before = clicks;
        // The centre is worked out anew for each tap, as the button moves and scales with its
        // popup.
        Drive().TapPoint(rect->ScreenRect().Center());
        ASSERT_EQ(clicks - before, due ? 1 : 0);
        // Ends the loop with a failure if the popup never closes.
        ASSERT_LT(Drive().Elapsed(), 10);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(PopupTest, PreventHidingHoldsItOpenAndAFailingHideActionDoesNot) {
    const Ref<PopupConfirm> popup = Ask();
    popup->SetPreventHiding(true);
    Play("tap PopupConfirm/btnClose\ntap-at 10 10\nwait 1");
    ASSERT_TRUE(popup && popup->IsShown());

    // Hiding must be allowed again first, or the close button would still be ignored and the
    // throwing action never reached.
    popup->SetPreventHiding(false);
    popup->OnHide([] { throw std::runtime_error("boom"); });
    Play("tap PopupConfirm/btnClose\nuntil-gone PopupConfirm 1");
    // Exactly one "boom" means the action ran once, and the popup went away although it threw.
    EXPECT_THAT(TakeExceptions(), ElementsAre("boom"));
}

TEST_F(PopupTest, AConfirmationShowsJustThePanelAskedFor) {
    using Opener = std::function<void(PopupConfirm&)>;
    // Each expected text lists the panels found and then the amounts found, each followed by a
    // space. A claim of 10 gold finds claimGold and a txtGoldAmount of "+10", giving "claimGold
    // +10 ". Dynamite has no panel and gives an empty text, yet its popup still closes by OK.
    const std::vector<std::pair<Opener, std::string>> cases{
        {[](auto& p) { p.ShowClaim(InventoryToken::Gold, 10); }, "claimGold +10 "},
        {[](auto& p) { p.ShowClaim(InventoryToken::Ruby, 2); }, "claimRuby +2 "},
        {[](auto& p) { p.ShowClaim(InventoryToken::LuckyTicket, 1); }, "objClaimTicket +1 "},
        {[](auto& p) { p.ShowClaim(InventoryToken::Dynamite, 1); }, ""},
        {[](auto& p) { p.ShowClaim(MinerTag::Yeti); }, "claimMiner "},
        {[](auto& p) { p.ShowClaimGoldMember(); }, "objClaimGoldMember "},
        {[](auto& p) { p.ShowPurchaseResult(PurchasableCategory::Ruby, 5); }, "iconRuby +5 "},
        {[](auto& p) { p.ShowPurchaseResult(PurchasableCategory::Gold, 90); }, "iconGold +90 "},
    };
    for (const auto& [open, expected] : cases) {
        open(Popup::Create<PopupConfirm>());
        std::string shown;
        for (const std::string name : {"claimGold", "claimRuby", "objClaimTicket", "claimMiner",
                                       "objClaimGoldMember", "objTextConfirm", "iconRuby", "iconGold"})
            shown += Drive().Find(name) ? name + " " : "";
        for (const auto* name : {"txtGoldAmount", "txtRubyAmount", "txtTicketAmount", "txtPurchaseAmount"})
            shown += Drive().Find(name) ? Drive().Text(name) + " " : "";
        EXPECT_EQ(shown, expected);
        // The popup has to be gone before the next case, or the searches by name could find its
        // panels instead.
        Play("tap PopupConfirm/btnOk\nuntil-gone PopupConfirm");
    }
}

TEST_F(PopupTest, AListenerInsideAButtonHearsTheClickFirstAndPassesItOn) {
    Ask();
    // Starts at -1 to tell a listener that never ran from one that ran before the OK was counted,
    // which leaves 0.
    int acceptedWhenHeard = -1;
    Drive().Get("btnOkText").Add<ClickUIEvent>().callback.Connect([&] { acceptedWhenHeard = accepted; });
    Play("tap btnOkText\nuntil-gone PopupConfirm 1");
    EXPECT_EQ(acceptedWhenHeard, 0);
    EXPECT_EQ(accepted, 1);
}

TEST_F(PopupTest, AToastLeavesTheStackByItself) {
    Popup::Create<PopupQuickNotify>().ShowWithText("Not yet");
    Play("wait 1\nexpect PopupQuickNotify/txtNotify Not yet\nuntil-gone PopupQuickNotify 3");
    EXPECT_EQ(Popup::GetStackCount(), 0);
}

TEST_F(PopupTest, EveryMinerKnowsEveryRole) {
    MinerRendererUI& renderer = content::AddMinerRenderer(Scenes::Root(), "miner", {});
    renderer.SpawnFirstMiner();
    // One step back per tag goes through them all and wraps round, which is why the miner is
    // Classic again after the loop.
    for (int step = 0; step < EnumCount<MinerTag>(); ++step) {
        renderer.TestPrevCharacter();
        // Counts down so that role 0 is set last; the animation name checked below belongs to that
        // role.
        for (int role = static_cast<int>(CharSpineAnimName::Ready); role >= 0; --role)
            renderer.miner->SetAnimation(static_cast<CharSpineAnimName>(role), true);
        EXPECT_EQ(renderer.miner->SpineComponent().AnimationName(),
                  renderer.miner->minerTag == MinerTag::Classic ? "happy" : "miner-strong");
    }
    // Gives the replaced miners a frame to go, so that one child remains.
    Drive().RunFrames();
    EXPECT_EQ(renderer.miner->minerTag, MinerTag::Classic);
    EXPECT_EQ(renderer.Object().ChildCount(), 1u);
}

} // namespace
} // namespace Game
