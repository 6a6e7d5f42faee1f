/*
 * Sends calls into the Firebase, AppsFlyer and cost center bridges and signals into the
 * attribution kit, then compares the event lines that end up in two journals, the default one and
 * the one called attribution. The kit's signals are the way back: a purchase handed to the cost
 * center stays pending until the validator, which the fixture shares with it, hears of the
 * matching order. Campaign data and validation reports arrive by the same kit.
 */
#include "platform-services/analytics/AppsFlyerManager.h"
#include "platform-services/analytics/AppsFlyerValidator.h"
#include "platform-services/analytics/CostCenterAnalyticsManager.h"
#include "platform-services/analytics/FirebaseAnalyticsManager.h"

#include "support/EngineTest.h"
#include "support/Journal.h"

namespace Kestrune {
namespace {

using namespace Internal;
using namespace testing;
using support::JournalEvents;

const AdRevenue Paid{AdNetwork::AppLovin, "net", 0.25, "USD", AdFormat::RewardedInterstitial, "unit"};

// Members are built in the order written, so validator has to stand before costCenter, which is
// given a share of it.
struct AnalyticsBridgesTest : support::EngineTest {
    bool Start(IAnalyticsBridge& bridge) {
        const Task<bool> start = bridge.Initialize();
        // Result() is read only once the task is done; if the wait runs out first, && stops there
        // and the start counts as failed.
        return RunUntil([&] { return start.IsDone(); }) && start.Result();
    }

    sdk::Attribution& kit = sdk::Get<sdk::Attribution>();
    FirebaseAnalyticsBridge analytics;
    AppsFlyerBridge attribution{"secret", "", true};
    std::shared_ptr<AppsFlyerValidatorBridge> validator = std::make_shared<AppsFlyerValidatorBridge>();
    CostCenterAnalyticsBridge costCenter{validator};
};

TEST_F(AnalyticsBridgesTest, ParametersAreTypedForAnalyticsAndTextsForAttribution) {
    ASSERT_TRUE(Start(analytics) && Start(attribution));
    // The values come out exactly: 2 to the power of 40 is 1099511627776, too big for 32 bits, and
    // 0.5 and 2.25 have exact binary forms. The bool becomes 1 in both journals, as a number in
    // one and as text in the other.
    const AnalyticsParameters parameters{{"b", true}, {"i", -3},   {"l", std::int64_t{1} << 40},
                                         {"f", 0.5f}, {"d", 2.25}, {"t", "x"}};
    analytics.LogScreen("A");
    analytics.LogScreen(std::nullopt);
    analytics.LogEvent("e", parameters);
    attribution.LogEvent("e", parameters);

    EXPECT_THAT(JournalEvents(),
                ElementsAre(R"(screen_view {"screen_name":"A"})", "screen_view {}",
                            R"(e {"b":1,"i":-3,"l":1099511627776,"f":0.5,"d":2.25,"t":"x"})"));
    EXPECT_THAT(JournalEvents("attribution"),
                ElementsAre(R"(e {"b":"1","i":"-3","l":"1099511627776","f":"0.5","d":"2.25","t":"x"})"));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(AnalyticsBridgesTest, ImplausibleAdRevenueIsFlaggedOrLeftOut) {
    ASSERT_TRUE(Start(attribution));
    // Report 0 stays plausible, and the other three get one spoiled field each. Attribution must
    // leave those three out, so its journal holds a single line.
    std::vector<AdRevenue> reports(4, Paid);
    reports[1].revenue = 0;
    reports[2].adUnit = " ";
    reports[3].monetizationNetwork = "";
    for (const AdRevenue& report : reports) {
        analytics.LogAdRevenue(report, {});
        // The caller's ad_unit must not replace the report's own, while extra is passed on as the
        // text 1.
        attribution.LogAdRevenue(report, {{"ad_unit", "forged"}, {"extra", 1}});
    }
    reports[0].mediationNetwork = AdNetwork::AdMob;
    // This is the fifth report for analytics, yet four events are expected below, so one report
    // has to pass without even an error event.
    analytics.LogAdRevenue(reports[0], {});

    const auto error = StartsWith("ad_impression_error {");
    EXPECT_THAT(JournalEvents(),
                ElementsAre(R"(ad_impression {"ad_platform":"AppLovin","ad_source":"net","ad_unit":"unit",)"
                            R"("ad_format":"Rewarded Interstitial","value":0.25,"currency":"USD"})",
                            error, error, error));
    EXPECT_THAT(JournalEvents("attribution"),
                ElementsAre(R"(ad_revenue {"network":"net","mediator":3,"revenue":0.25,"currency":"USD",)"
                            R"("ad_type":"Rewarded Interstitial","ad_unit":"unit","extra":"1"})"));
}

TEST_F(AnalyticsBridgesTest, TheCostCenterTagsRevenueWithTheLevelInProgress) {
    // A pushed level is attached to revenue until it is popped. The second pop finds no level, so
    // its level_end carries the result alone.
    costCenter.PushGameLevel(3, "M");
    costCenter.LogAdRevenue(Paid, {});
    costCenter.PopGameLevel(true);
    costCenter.LogAdRevenue(Paid, {});
    costCenter.PopGameLevel(false);
    AdRevenue unknown = Paid;
    // A format value that cannot be named throws, and the journal compared below shows that
    // nothing was logged for it.
    unknown.format = static_cast<AdFormat>(6);
    EXPECT_THROW(costCenter.LogAdRevenue(unknown, {}), std::out_of_range);

    // The closing brace is left off so that the same text serves with and without the level behind
    // it.
    const std::string revenue = R"(ad_revenue_sdk {"value":0.25,"currency":"USD","ad_format":"reward_inter")";
    EXPECT_THAT(JournalEvents(), ElementsAre(R"(level_start {"level":3,"level_mode":"M"})",
                                             revenue + R"(,"level":3,"level_mode":"M"})",
                                             R"(level_end {"success":"True","level":3,"level_mode":"M"})",
                                             revenue + "}", R"(level_end {"success":"False"})"));
}

TEST_F(AnalyticsBridgesTest, APurchaseIsReportedOnceItsOwnTransactionIsValidated) {
    costCenter.LogIapRevenue({"buy", "pack", "o1", 4.5, "EUR"});
    // A different order id is logged and leaves the purchase pending, so o1 can still be validated
    // next.
    kit.purchaseValidated.Emit(R"({"productPurchase":{"orderId":"other"}})");
    EXPECT_TRUE(Logged("OrderId not match: other o1"));
    // The first round sends the event and uses up the pending purchase; the second finds none, so
    // a repeated signal does not count the revenue twice.
    for (int i = 0; i < 2; ++i)
        kit.purchaseValidated.Emit(R"({"productPurchase":{"orderId":"o1"}})");
    EXPECT_TRUE(Logged("Why dont have pending data?"));
    costCenter.LogIapRevenue({"buy", "pack", "o2", 4.5, "EUR"});
    // With purchaseType 0 the purchase is a test: the event gets another name and its value drops
    // from 4.5 to 0.0.
    kit.purchaseValidated.Emit(R"({"productPurchase":{"orderId":"o2","purchaseType":0}})");

    EXPECT_THAT(
        JournalEvents(),
        ElementsAre(R"(iap_sdk {"value":4.5,"currency":"EUR","product_id":"pack","order_id":"o1"})",
                    R"(iap_sdk_test {"value":0.0,"currency":"EUR","product_id":"pack","order_id":"o2"})"));
}

TEST_F(AnalyticsBridgesTest, ReadsTransactionReportsAndDropsBadOnes) {
    struct Case {
        const char* report;
        std::optional<PurchaseValidatedData> summary;
        const char* line = "";
    };
    // In a product report, purchaseState 0 gives true as the third field and 1 gives false. A null
    // productPurchase falls through to the subscription, where an empty testPurchase object is
    // enough to set the last field.
    const Case cases[] = {
        {R"({"success":true,"productPurchase":{"purchaseState":0,"orderId":"o","productId":"p"}})",
         {{"o", "p", true, false}}},
        {R"({"success":true,"productPurchase":{"purchaseState":1,"purchaseType":0}})",
         {{"", "", false, true}}},
        {R"({"success":true,"productPurchase":null,"subscriptionPurchase":{"testPurchase":{},"latestOrderId":"o",
             "subscriptionState":"SUBSCRIPTION_STATE_ACTIVE","lineItems":[{"productId":"p"}]}})",
         {{"o", "p", true, true}}},
        {R"({"subscriptionPurchase":{"lineItems":[]}})", {}, "[Kestrune][AppsFlyer] ValidationInfo: "},
        {R"({"productPurchase":7})", {}, "[Kestrune][AppsFlyer] ValidationInfo: "},
        {R"({"success":true})", {}, "[Kestrune][AppsFlyer] Parsed failed"},
        {"[1", {}},
    };
    std::optional<PurchaseValidatedData> heard;
    validator->AddObserver({.OnIapRevenueValidated = [&](const auto& data) { heard = data; }});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.report);
        // Without the reset, a dropped report would still show the summary of the case before it.
        heard.reset();
        log.clear();
        kit.purchaseValidated.Emit(each.report);
        EXPECT_EQ(heard, each.summary);
        EXPECT_TRUE(*each.line == '\0' || Logged(each.line));
    }

    validator->Dispose();
    // The last case is a dropped one, so heard is empty here and would be filled by this good
    // report if the disposed validator still listened.
    kit.purchaseValidated.Emit(cases[0].report);
    EXPECT_FALSE(heard);
}

TEST_F(AnalyticsBridgesTest, KeepsTheFirstReadableCampaignData) {
    // Unreadable data does not count as the first, so what arrives after the start is kept, and
    // the later campaign changes nothing.
    kit.installData.Emit("garbage");
    EXPECT_TRUE(Logged("onConversionDataSuccess error: "));
    ASSERT_TRUE(Start(attribution));
    RunFrames(3);
    kit.installData.Emit(R"({"campaign":"later"})");
    EXPECT_EQ(validator->LastAdCampaignData(),
              (AdCampaignData{.IsFirstLaunch = true, .AfStatus = "Organic"}));

    log.clear();
    kit.installData.Emit(std::string(450, 'x'));
    // The blank before the run of x pins its exact length, since a longer run would have an x
    // there. The 450 characters must come out as 200, 200 and 50.
    const auto piece = [](std::size_t length) { return EndsWith(" " + std::string(length, 'x')); };
    EXPECT_THAT(log, ElementsAre(piece(200), piece(200), piece(50)));
}

TEST_F(AnalyticsBridgesTest, TheValidatorGivesUpOnAKitThatStartsTooLate) {
    // The same start and three frames give campaign data in the test above; after 31 seconds of
    // waiting they must not.
    RunSeconds(31);
    ASSERT_TRUE(Start(attribution));
    RunFrames(3);
    EXPECT_FALSE(validator->LastAdCampaignData());
}

TEST_F(AnalyticsBridgesTest, BuildersRefuseMissingSettings) {
    EXPECT_THAT([] { AppsFlyerManager::Builder{}.Build(); },
                ThrowsMessage<std::invalid_argument>(StrEq("DevKey is null")));
    EXPECT_THROW(CostCenterAnalyticsManager::Builder{}.Build(), std::invalid_argument);
}

} // namespace
} // namespace Kestrune
