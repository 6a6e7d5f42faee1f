/*
 * Tests ads and analytics together in a running game, by comparing the journal of reported events
 * and the objects on the screen with what is expected. The fixture boots an empty scene and then
 * starts the services, and a test that calls Restart has to call StartServices again. Tests of ads
 * start a show first and then play a script of taps and waits against it.
 */
#include "Game/Manager/Ads/BannerHelper.h"
#include "Game/Manager/Ads/DefaultManagerAd.h"
#include "Game/Manager/Analytics/DefaultAnalytics.h"
#include "Game/Manager/DefaultGeneralEvents.h"
#include "Game/Manager/Saves/DataManagers.h"
#include "Game/Manager/Saves/DefaultDatabaseManager.h"
#include "Game/Manager/Wallet/DefaultInventory.h"
#include "Game/Manager/Wallet/PaymentMethod.h"

#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "platform-services/ads/AppLovinAdsManager.h"
#include "sdk/ads/AdMediation.h"
#include "support/Journal.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace testing;
using support::JournalEvents;

/// The two services and what they stand on.
struct Services {
    // The order of the members matters: they are built from top to bottom, and the lower ones are
    // constructed from the upper ones.
    GameDataManager store;
    DefaultGeneralEvents& events =
        ServiceLocator::Instance().Provide(std::make_shared<DefaultGeneralEvents>());
    DefaultDatabaseManager database{store, events};
    DefaultAnalytics analytics{database};
    DefaultInventory inventory{database, events};
    DefaultManagerAd& ads =
        ServiceLocator::Instance().Provide(std::make_shared<DefaultManagerAd>(inventory, analytics));
};

struct AdsAndAnalyticsTest : support::GameTest {
    AdsAndAnalyticsTest() {
        // The options have to be complete before Start, which boots with them.
        options.boot.scene = "Empty";
        options.beforeBoot = [] { Scenes::Register("Empty", [](GameObject&) {}); };
        Start();
        StartServices();
    }

    void StartServices() {
        // Fetched anew on each call, because StartServices also runs after a restart.
        game = &Singleton<Services>();
        // Initialized in the order in which they build on each other. Nothing awaits the tasks;
        // the wait below gives them time to finish.
        for (IService* service :
             std::initializer_list<IService*>{&game->events, &game->database, &game->analytics, &game->ads})
            service->Initialize().Forget();
        Drive().Wait(0.2);
    }

    /// Asks for a video, plays the script, and waits until the next one may be shown.
    bool Video(std::string_view script) {
        // The show is requested before the script plays, so that the script finds the ad it taps.
        const Task<bool> video = game->ads.ShowVideoReward();
        Play(script);
        Drive().Wait(1.6);
        return video.Result();
    }

    std::vector<std::string> Conversions() const {
        std::vector<std::string> names;
        // "conversion_visit_shop {...}" gives "visit_shop": the name is cut at the first space,
        // then after the first underscore. Events that begin with "conv_" do not match the prefix.
        for (const std::string& event : JournalEvents())
            if (event.starts_with("conversion_"))
                names.push_back(event.substr(0, event.find(' ')).substr(event.find('_') + 1));
        return names;
    }

    Services* game = nullptr;
};

TEST_F(AdsAndAnalyticsTest, AWatchedVideoPaysAndASkippedOneDoesNot) {
    // The token must not hold back rewarded videos, so both are watched with it in hand.
    game->inventory.AddToken(InventoryToken::RemoveAdsToken, 1);
    // The countdown from 3 must stand still while the app is paused. One second before the pause
    // and 1.5 after it leave half a second, which shows as 1; had the 10 paused seconds counted,
    // it would be over.
    EXPECT_FALSE(Video("expect HouseAd/txtCountdown 3\nwait 1\npause-app\nwait 10\nresume-app\nwait 1.5\n"
                       "expect HouseAd/txtCountdown 1\ntap HouseAd/btnSkip 2"));
    EXPECT_THAT(Conversions(), IsEmpty());
    EXPECT_TRUE(Video("tap HouseAd/btnDone 2"));
    EXPECT_FALSE(Drive().Find("HouseAd") || Drive().Find("BlockDialog"));

    const auto impression = StartsWith("ad_impression {");
    const auto revenue = StartsWith("ad_revenue_sdk {");
    // The match is exact in number and order. Both videos report an impression and revenue, but
    // only the completed one adds the two conversion events.
    EXPECT_THAT(
        JournalEvents(),
        ElementsAre(impression, revenue,
                    R"(track_ad {"ad_format":"rewarded","ad_result":"canceled","message":"Canceled"})",
                    impression, revenue, "conv_rewarded_completed {}",
                    R"(track_ad {"ad_format":"rewarded","ad_result":"completed","message":""})",
                    "conversion_watch_rewarded_ads {}"));
}

TEST_F(AdsAndAnalyticsTest, TheTokenHoldsBackBannersAndInterstitials) {
    // Two screens ask for a banner at once, yet a single HideBanner below removes it.
    for (const char* screen : {"first", "second"})
        Instantiate({screen, [](GameObject& root) { root.Add<BannerHelper>().showBanner = true; }});
    EXPECT_EQ(RectTransform::Of(Drive().Get("HouseBanner/frame")).Size().x, 600);
    game->ads.HideBanner();
    EXPECT_FALSE(Drive().Find("HouseBanner"));
    // Resuming a scene brings back a banner that was hidden.
    game->events.Dispatch(EventId::SceneResume);
    EXPECT_TRUE(Drive().Find("HouseBanner"));

    const Task<> interstitial = game->ads.ShowInterstitial();
    // The mark belongs to rewarded ads, and an interstitial must not show it.
    EXPECT_FALSE(Drive().Find("HouseAd/rewardMark"));
    Play("tap HouseAd/btnSkip\nwait 1.1");
    EXPECT_TRUE(interstitial.HasSucceeded());

    game->inventory.AddToken(InventoryToken::RemoveAdsToken, 1);
    game->ads.ShowBanner();
    // With the token the task has succeeded as soon as it is returned, without any game time
    // passing, so a caller that awaits it goes straight on.
    EXPECT_TRUE(game->ads.ShowInterstitial().HasSucceeded());
    EXPECT_FALSE(Drive().Find("HouseBanner") || Drive().Find("HouseAd"));
}

TEST_F(AdsAndAnalyticsTest, TheFormatsThatTheGameLeavesUnusedWorkToo) {
    const auto manager =
        AppLovinAdsManager::Builder{.AppOpenAdId = "a", .RewardedInterstitialAdId = "r"}.Build();
    manager->Initialize(1, nullptr).Forget();
    // The same tap on the skip button completes an app-open ad but cancels a rewarded
    // interstitial.
    for (const auto& [format, result] : {std::pair(AdFormat::AppOpen, AdResult::Completed),
                                         {AdFormat::RewardedInterstitial, AdResult::Canceled}}) {
        Drive().Wait(1.1);
        const Task<AdOutcome> show = manager->ShowFullScreenAd(format);
        Play("tap HouseAd/btnSkip\nwait 0.6");
        EXPECT_EQ(show.Result().result, result);
    }

    auto& kit = sdk::Get<sdk::AdMediation>();
    const sdk::AdUnit rect{sdk::AdKind::Rect, "m"};
    kit.CreateView(rect, Vec2(20, 100));
    kit.SetViewVisible(rect, true);
    Drive().Wait(0.1);
    // The view is 300 wide and 250 high, and its left edge is the 20 given to CreateView.
    EXPECT_EQ(RectTransform::Of(Drive().Get("HouseRect/frame")).ScreenRect(), (Rect{{20, 610}, {320, 860}}));
    EXPECT_TRUE(Logged("[network=House] revenue=0.0005 format=Rect"));
    kit.DestroyView(rect);
    EXPECT_FALSE(Drive().Find("HouseRect"));
}

TEST_F(AdsAndAnalyticsTest, ScreensNestAndAConversionIsSentOncePerInstallation) {
    game->analytics.OnViewShow("SceneMenu");
    game->analytics.OnViewShow("PopupShop");
    // The menu is hidden while the popup is still open. The two hides together add just one event,
    // another view of the menu.
    game->analytics.OnViewHide("SceneMenu");
    game->analytics.OnViewHide("PopupShop");
    Restart();
    StartServices();
    game->analytics.OnViewShow("PopupShop");

    const auto menu = R"(screen_view {"screen_name":"SceneMenu"})";
    const auto shop = R"(screen_view {"screen_name":"PopupShop"})";
    // The last entry comes from the second run: the shop's view is reported again, but its
    // conversion is not, since it was already sent before the restart.
    EXPECT_THAT(JournalEvents(),
                ElementsAre(menu, shop, R"(conversion_visit_shop {"screen":"PopupShop"})", menu, shop));
}

TEST_F(AdsAndAnalyticsTest, OnlyMilestoneDaysAndLevelsConvert) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Time::Wall().time_since_epoch()).count();
    constexpr std::int64_t Day = 86'400;
    // Among these are no login yet, a value whose distance from now overflows, a login in the
    // future and one a second short of a full day. The last two are both three whole days old, as
    // four days less a second still count as three, yet retention_d3 is expected once.
    for (const std::int64_t first : {std::int64_t{0}, INT64_MIN, now + Day, now - Day + 1, now - 2 * Day,
                                     now - 4 * Day + 1, now - 3 * Day}) {
        game->database.Data().firstLoginEpoch = first;
        game->analytics.OnUserLogin();
    }
    using enum FinishLevelDetail;
    for (const auto& [played, detail] : {std::pair(4, Win),
                                         {5, Win},
                                         {1, Lose},
                                         {3, Quit},
                                         {2, SkipByGem},
                                         {10, SkipByAds},
                                         {1, SkipByGem}}) {
        game->database.Data().totalLevelPlayed = played;
        game->analytics.OnUserEnterGamePlay(2);
        // Taken before the level ends, so the entry at this index is the first that the finish
        // reports: level_end has to come before any conversion.
        const std::size_t end = JournalEvents().size();
        game->analytics.OnUserFinishGamePlay(detail);
        // Doubled braces stand for single ones in the format text. Losing and quitting count as
        // failure, while skipping a level counts as success.
        EXPECT_EQ(JournalEvents().at(end),
                  fmt::format(R"(level_end {{"success":"{0}","level":1,"level_mode":"difficult: 2"}})",
                              detail == Lose || detail == FinishLevelDetail::Quit ? "False" : "True"));
    }
    // The order tells which rows converted. The gem skip comes after the ads skip, so it stems
    // from the last row, with 1 level played, and not from the earlier one with 2. Neither the win
    // at 4 nor the skip at 10 adds a conversion for levels played.
    EXPECT_THAT(Conversions(),
                ElementsAre("retention_d3", "play_5_times", "skip_level_by_ads", "skip_level_by_gem"));
}

TEST_F(AdsAndAnalyticsTest, PurchasesConvertByWhatWasBoughtAndHow) {
    IGameAnalytics& analytics = game->analytics;
    analytics.OnUserBuyItem(PaymentMethod::RewardedAd, InventoryToken::Gold, 1);
    analytics.OnUserBuyItem(PaymentMethod::Gold, InventoryToken::Ruby, 1);
    analytics.OnUserBuyItem(PaymentMethod::Gold, InventoryToken::LuckyTicket, 1);
    analytics.OnUserBuyItem(MarketBuyType::Gold, MarketBoosterTag::Unknown);
    analytics.OnUserBuyItem(MarketBuyType::Gold, MarketBoosterTag::Watch);
    analytics.OnUserBuyItem(MarketBuyType::Ads, MarketBoosterTag::Rock);
    analytics.OnUserBuySkin(PaymentMethod::RewardedAd, MinerTag::Classic);
    // Buying gold, rubies or an unknown booster converts nothing. For the booster and the skin
    // paid for with an ad, the name ends in "_by_ads".
    EXPECT_THAT(Conversions(),
                ElementsAre("buy_ticket", "buy_booster_time", "buy_booster_rock_by_ads", "buy_skin_by_ads"));
}

TEST_F(AdsAndAnalyticsTest, WithoutTheCloudOnlyAttributionReports) {
    // Takes effect through the restart, which boots again with the changed options.
    options.boot.cloud = "off";
    Restart();
    StartServices();
    game->analytics.OnUserEnterGamePlay(1);
    game->analytics.OnUserWatchRewardedAds();
    // Entering a level leaves no trace in either journal; the watched ad reaches the attribution
    // journal alone.
    EXPECT_THAT(JournalEvents(), IsEmpty());
    EXPECT_THAT(JournalEvents("attribution"), ElementsAre("conversion_watch_rewarded_ads {}"));
}

} // namespace
} // namespace Game
