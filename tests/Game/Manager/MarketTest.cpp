/*
 * Buys boosters in the market of a game that has been started to its menu, and checks prices,
 * visibility, the limits on buying and what is saved. Tests set the money and the profile
 * directly, then buy with gold, which completes at once, or with a video, which needs frames and
 * taps before the result can be read.
 */
#include "Game/Manager/IGamePlayMarket.h"
#include "Game/ServicesTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using enum MarketBoosterTag;

class MarketTest : public ServicesTest {
protected:
    MarketTest() { StartToMenu(); }

    static IGamePlayMarket& Market() { return Resolve<IGamePlayMarket>(); }

    static bool BuyWithMoney(MarketBoosterTag booster) {
        return Market().BuyBooster(booster, MarketBuyType::Gold).Result();
    }
};

TEST_F(MarketTest, PricesAreDrawnFromTheirRangesOncePerLevel) {
    std::map<MarketBoosterTag, std::set<int>> seen;
    // Prices stay fixed within a level, so asking for one at level 3 forces a new draw on the
    // return to level 2. The widest range has 200 values; if all are equally likely, 3000 draws
    // miss a given end of it about three times in ten million.
    for (int draw = 0; draw < 3000; ++draw) {
        Level().levelIndex = 3;
        Market().GetPriceForBooster(Rock);
        Level().levelIndex = 2;
        for (const MarketBoosterTag booster : EnumValues<MarketBoosterTag>())
            seen[booster].insert(Market().GetPriceForBooster(booster));
    }
    for (const auto& [booster, least, most] : {std::tuple{Diamond, 201, 350},
                                               {Dynamite, 100, 269},
                                               {Strength, 240, 439},
                                               {Lucky, 5, 104},
                                               {Rock, 1, 150},
                                               {Miner, 0, 0},
                                               {Watch, 0, 0}})
        EXPECT_EQ(std::pair(*seen[booster].begin(), *seen[booster].rbegin()), std::pair(least, most))
            << NameOf(booster);
}

TEST_F(MarketTest, MoneyBuysOnlyWhatItCoversAndWhatIsBoughtIsSaved) {
    const int price = Market().GetPriceForBooster(Dynamite);
    Level().baseMoney = price - 1;
    Profile().dynamite = 3;
    // One coin short is refused. Watch costs 0 in the prices above, so its refusal has nothing to
    // do with money.
    EXPECT_FALSE(BuyWithMoney(Dynamite) || BuyWithMoney(Watch));
    EXPECT_TRUE(Market().GetVisible(Dynamite));

    Level().baseMoney = price;
    EXPECT_TRUE(BuyWithMoney(Dynamite));
    EXPECT_FALSE(Market().GetVisible(Dynamite));

    RestartToMenu();
    EXPECT_EQ(Level().baseMoney, 0);
    EXPECT_EQ(Profile().dynamite, 4);
    EXPECT_THAT(Level().itemsBoughtInMarket, ElementsAre(Dynamite));
}

TEST_F(MarketTest, DynamiteStopsAtFiveAndSixPurchasesEmptyTheMarket) {
    Level().baseMoney = 10'000;
    Profile().dynamite = 5;
    EXPECT_FALSE(Market().GetVisible(Dynamite));
    // A full stock hides the dynamite but does not block BuyBooster. Each purchase still counts
    // towards the six, while the stock stays at 5.
    for (int bought = 0; bought < 6; ++bought) {
        EXPECT_FALSE(Market().IsBuyAllBoostersInMarket());
        EXPECT_TRUE(BuyWithMoney(Dynamite));
    }
    EXPECT_TRUE(Market().IsBuyAllBoostersInMarket());
    EXPECT_EQ(Profile().dynamite, 5);
}

TEST_F(MarketTest, OnlyAWatchedVideoLendsAMiner) {
    // The task stays open until the video is closed, so its result is read only after the script
    // has tapped a button.
    const Task<bool> skipped = Market().BuyBooster(Miner, MarketBuyType::Ads);
    Play("tap HouseAd/btnSkip\nwait 3");
    EXPECT_FALSE(skipped.Result());
    EXPECT_TRUE(Profile().trialSkin.empty() && Level().itemsBoughtInMarket.empty());

    const Task<bool> watched = Market().BuyBooster(Miner, MarketBuyType::Ads);
    Play("tap HouseAd/btnDone\nuntil PopupConfirm");
    EXPECT_TRUE(watched.Result());
    // The skin lent is the miner that is selected at the time.
    EXPECT_THAT(Profile().trialSkin, ElementsAre(Profile().selectingMiner));
    EXPECT_THAT(Level().itemsBoughtInMarket, ElementsAre(Miner));
}

} // namespace
} // namespace Game
