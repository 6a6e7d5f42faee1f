/*
 * Buys, lends and grants through the real wallet and shop, then checks the whole profile, the
 * announced events and the reported purchases, so that a half-finished operation shows up. The
 * catalogue tests at the end check the shipped prices as a system: rates, round trips between the
 * currencies and how long a miner takes to earn.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/Wallet/DefaultPurchaseManager.h"
#include "SavedGameTest.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes wallet and skin purchases in the order they are reported; the other reports are dropped.
struct PurchaseReports final : IGameAnalytics {
    void OnUserBuyItem(PaymentMethod, InventoryToken token, int) override { bought.push_back(NameOf(token)); }
    void OnUserBuySkin(PaymentMethod, MinerTag skin) override { bought.push_back(NameOf(skin)); }

    Task<bool> Initialize() override { co_return true; }
    std::shared_ptr<IAnalyticsManager> Bridge() const override { return nullptr; }
    void OnViewShow(const std::string&) override {}
    void OnViewHide(const std::string&) override {}
    void OnUserLogin() override {}
    void OnUserEnterGamePlay(int) override {}
    void OnUserFinishGamePlay(FinishLevelDetail) override {}
    void OnUserBuyItem(MarketBuyType, MarketBoosterTag) override {}
    void OnUserWatchRewardedAds() override {}

    std::vector<std::string_view> bought;
};

class WalletTest : public SavedGameTest {
protected:
    // Building the fixture already starts the services and loads the files. This reference and the
    // shop's belong to that first set, so after a restart a test has to go through `Running()`.
    IInventory& inventory = Running().inventory;
    PurchaseReports reports;
    DefaultPurchaseManager shop{inventory, Running().database, Running().countdowns, reports,
                                PurchasableDatabase::Shipped()};
};

TEST_F(WalletTest, ABalanceIsPaidInFullOrNotAtAllAndSaturates) {
    // Subtracting a negative amount adds. The last case negates `INT_MIN`, which no `int` can
    // hold, so the sum has to be worked out in a wider type before it is capped at `INT_MAX`.
    const struct {
        int before, subtracted;
        bool accepted;
        int after;
    } cases[] = {
        {9, 10, false, 9},           {10, 10, true, 0}, {3, 0, true, 3}, {INT_MAX - 1, -5, true, INT_MAX},
        {1, INT_MIN, true, INT_MAX},
    };
    for (const auto& [before, subtracted, accepted, after] : cases) {
        SCOPED_TRACE(fmt::format("{} - {}", before, subtracted));
        Profile().gold = before;
        Running().announced.clear();
        EXPECT_EQ(inventory.SubtractToken(InventoryToken::Gold, subtracted), accepted);
        EXPECT_EQ(Profile().gold, after);
        // Round brackets make a vector of one or zero copies: an accepted change is announced
        // once, even for an amount of 0, and a refused one not at all.
        EXPECT_EQ(Running().announced, std::vector(accepted ? 1 : 0, EventId::UpdateUI));
    }
    // The last case left the balance at `INT_MAX`, and adding `INT_MIN` to that gives -1, one
    // short, so it is refused.
    EXPECT_FALSE(inventory.AddToken(InventoryToken::Gold, INT_MIN));
    EXPECT_FALSE(inventory.AddToken(InventoryToken::Unknown, 5));
}

TEST_F(WalletTest, TheRemoveAdsTokenIsAFlag) {
    inventory.AddToken(InventoryToken::RemoveAdsToken, 2);
    EXPECT_TRUE(inventory.HasRemoveAdsToken());
    // Two were added and one is taken, yet the flag is gone: the amount is not counted.
    EXPECT_TRUE(inventory.SubtractToken(InventoryToken::RemoveAdsToken, 1));
    EXPECT_FALSE(inventory.HasRemoveAdsToken());
}

TEST_F(WalletTest, OneSkinIsOnLoanAtATimeAndOnlyAHeldSkinCanBeSelected) {
    // Neither call may do anything: the classic miner is not lent, and Chef is not held yet.
    shop.TrialMinerSkin(MinerTag::Classic);
    inventory.ActiveMinerSkin(MinerTag::Chef);
    EXPECT_THAT(Running().announced, IsEmpty());

    shop.TrialMinerSkin(MinerTag::Chef);
    shop.TrialMinerSkin(MinerTag::Ninja);
    // Chef's loan ended when Ninja's began, so returning it late must not disturb Ninja.
    shop.ReturnTrialMinerSkin(MinerTag::Chef);
    EXPECT_THAT(Profile().trialSkin, ElementsAre(MinerTag::Ninja));
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Ninja);

    shop.ReturnTrialMinerSkin(MinerTag::Ninja);
    EXPECT_FALSE(inventory.IsMinerOwnedOrBorrowed(MinerTag::Ninja));
    // With the selected skin gone, the choice falls back to the classic miner.
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Classic);
}

TEST_F(WalletTest, ABorrowedMinerIsBoughtAtHalfItsListPrice) {
    const auto [package, price] = shop.GetMinerPackageDetail(MinerTag::Pirate);
    // The halving is integer division, so an odd list price rounds down.
    EXPECT_EQ(price.FinalPrice, package->price / 2);
    shop.TrialMinerSkin(MinerTag::Pirate);
    // One gold short. The refusal must leave the loan in place as well as the balance.
    Profile().gold = price.FinalPrice - 1;
    const PersistentGameData before = Profile();
    EXPECT_FALSE(shop.BuyPackage(*package, price));
    EXPECT_EQ(Profile(), before);

    ++Profile().gold;
    EXPECT_TRUE(shop.BuyPackage(*package, price));
    // Fields not named have their defaults, so this also demands that the gold is spent to the
    // last coin and that the loan is over.
    EXPECT_EQ(Profile(),
              (PersistentGameData{.selectingMiner = MinerTag::Pirate, .skin = {MinerTag::Pirate}}));
    EXPECT_THAT(reports.bought, ElementsAre("Pirate"));
    EXPECT_EQ(shop.GetMinerPackageDetail(MinerTag(99)).package, nullptr);
}

TEST_F(WalletTest, APackageGivesEveryGrantIfItCanBePaidFromTheWallet) {
    PurchasableItemPackage package;
    package.packageData = {{PurchasableCategory::Gold, 7}, {PurchasableCategory::Dynamite, 2}};
    // The refused methods come first, so a grant slipping through would show in the totals below.
    // No ruby is needed for the accepted purchase, as no price is set.
    for (const PaymentMethod method :
         {PaymentMethod::Reserved, PaymentMethod::RewardedAd, PaymentMethod::Ruby}) {
        package.paymentMethod = method;
        EXPECT_EQ(shop.BuyPackage(package), method == PaymentMethod::Ruby);
    }
    // A fresh profile starts with one dynamite, hence 1 + 2 = 3.
    EXPECT_EQ(Profile(), (PersistentGameData{.gold = 7, .dynamite = 3}));
    EXPECT_THAT(reports.bought, ElementsAre("Gold", "Dynamite"));
}

TEST_F(WalletTest, TheFirstGiftStartsTheOffer) {
    shop.GiveFirstTimeUserExperienceGift();
    EXPECT_THAT(Profile().skin, ElementsAre(MinerTag::Classic));
    EXPECT_EQ(shop.GetOfferTimeRemaining(IapIds::OfferPack1), 72h);
    // The offer's remaining time is an ordinary countdown under the name "OfferPack1", the entry
    // that the veteran's file also holds.
    EXPECT_EQ(Running().countdowns.GetCountDownTimeLeft("OfferPack1"), 72h);
}

/// A screen whose redraw fails: its fault must not leave the wallet's books half done.
struct FaultyScreen : Tracked {
    void Redraw() { throw std::runtime_error("the screen's own fault"); }
};

TEST_F(WalletTest, AListenersFaultLeavesEveryClaimAndPurchaseWholeAndSaved) {
    Running().events.Initialize().Forget();
    FaultyScreen screen;
    for (const EventId id : {EventId::UpdateUI, EventId::SelectCharacter})
        Running().events.AddListener(id, screen, &FaultyScreen::Redraw);
    // Swallows the screen's fault if it reaches the caller, so that the next operation still runs.
    const auto despite = [](const std::function<void()>& operation) {
        try {
            operation();
        } catch (const std::runtime_error&) {
        }
    };

    // Index 0 is the pack for a video, with price 0; index 1 is the first that costs gold.
    const PurchasableItemPackage& rubies = *shop.GetPackageDetails(PurchasableCategory::Ruby)[1];
    const auto [miner, price] = shop.GetMinerPackageDetail(MinerTag::Pirate);
    // Exactly the two prices. Whatever gold is left at the end must therefore come from the two
    // claims.
    Profile().gold = rubies.price + price.FinalPrice;
    despite([&] { Running().rewards.Claim(DailyReward::GoldMember); });
    despite([&] { Running().rewards.Claim(DailyReward::HourlyGift); });
    despite([&] { shop.BuyPackage(rubies); });
    despite([&] { shop.BuyPackage(*miner, price); });
    // Proves that the listeners really ran and threw; otherwise the test could pass without a
    // fault.
    EXPECT_THAT(TakeExceptions(), testing::Contains("the screen's own fault"));
    EXPECT_THAT(reports.bought, ElementsAre("Ruby", "Pirate"));

    // Long enough for the delayed write, after which the kill leaves nothing but the files to read
    // from.
    RunSeconds(2.5);
    KillAndRestart();
    EXPECT_FALSE(Running().rewards.Claimable(DailyReward::GoldMember));
    EXPECT_EQ(Running().rewards.GetHourlyGiftIndex(), 1);
    // The 15 is the first rung of the gift ladder.
    EXPECT_EQ(Profile().gold, Rewards::GoldMemberRewardGold + 15);
    EXPECT_EQ(Profile().spinTicket, Rewards::GoldMemberRewardLuckyTicket);
    EXPECT_EQ(Profile().ruby, rubies.packageData.at(0).sellingAmount);
    EXPECT_EQ(Profile().selectingMiner, MinerTag::Pirate);
    EXPECT_THAT(Profile().skin, ElementsAre(MinerTag::Pirate));
}

using CatalogueTest = WalletTest;

TEST_F(CatalogueTest, EachTabHasOnePackForAVideoAndBetterRatesForLargerPacks) {
    for (const auto [category, payment, count] :
         {std::tuple{PurchasableCategory::Gold, PaymentMethod::Ruby, 6u},
          {PurchasableCategory::Ruby, PaymentMethod::Gold, 5u}}) {
        const auto packs = shop.GetPackageDetails(category);
        ASSERT_EQ(packs.size(), count);
        double lastRate = 0;
        for (const PurchasableItemPackage* pack : packs) {
            EXPECT_EQ(pack->paymentMethod, payment) << "the gold tab shows no other";
            // Price 0 belongs to the first pack and to no other, which also keeps the division
            // below from meeting a zero.
            ASSERT_EQ(pack->price == 0, pack == packs.front());
            if (pack->price > 0) {
                const double rate = 1.0 * pack->packageData.at(0).sellingAmount / pack->price;
                EXPECT_GT(rate, lastRate);
                lastRate = rate;
            }
        }
    }
    EXPECT_TRUE(PurchasableDatabase::Shipped().FindIapPackage(IapIds::OfferPack1));
    EXPECT_TRUE(PurchasableDatabase::Shipped().FindIapPackage(IapIds::SubscriptionVip1));
}

TEST_F(CatalogueTest, NoRoundTripMakesAProfit) {
    // Skips the free pack, whose price of 0 would make the right side 0. With made-up numbers, 100
    // gold for 10 rubies and 5 rubies for 100 gold give 500 < 1000: 10 rubies come back as 5.
    // Multiplying instead of dividing avoids rounding.
    for (const auto* gold : shop.GetPackageDetails(PurchasableCategory::Gold).subspan(1))
        for (const auto* rubies : shop.GetPackageDetails(PurchasableCategory::Ruby).subspan(1))
            EXPECT_LT(gold->packageData.at(0).sellingAmount * rubies->packageData.at(0).sellingAmount,
                      gold->price * rubies->price);
}

TEST_F(CatalogueTest, PlayPaysForAFirstMinerByLevelSixAndTheDearestTakeTwoWeeksOfGifts) {
    // The sets are sorted, so `begin` is the cheapest price and `rbegin` the dearest.
    std::map<PaymentMethod, std::set<int>> prices;
    for (const MinerTag tag : EnumValues<MinerTag>()) {
        const auto [package, price] = shop.GetMinerPackageDetail(tag);
        ASSERT_TRUE(package) << NameOf(tag);
        if (tag != MinerTag::Classic)
            prices[package->paymentMethod].insert(price.FinalPrice);
    }

    int earnedByBareWins = 0;
    // Adds up the wins before the unlocking level, cutting fractions off at each level and not
    // once at the end.
    for (int level = 1; level < Features::MinLvToUnlockMiner; ++level)
        earnedByBareWins += static_cast<int>(GameConfigs::LvGoalsNeed[level] * GameConfigs::LvRewardForWin);
    EXPECT_THAT(*prices[PaymentMethod::Gold].begin(),
                testing::AllOf(testing::Gt(0), testing::Le(earnedByBareWins)));

    Running().rewards.Claim(DailyReward::GoldMember);
    // The amount turns to -1 after the last rung, which ends the loop. A day's gifts are taken
    // here as the member's gift and one pass of the ladder: 130 + 165 = 295 gold and 10 rubies.
    while (Running().rewards.GetHourlyGift().amount > 0)
        Running().rewards.Claim(DailyReward::HourlyGift);
    // Between 12 and 16 such days are allowed, so the dearest miner for gold may cost from 3540 to
    // 4720.
    EXPECT_NEAR(1.0 * *prices[PaymentMethod::Gold].rbegin() / Profile().gold, 14, 2);
    EXPECT_NEAR(1.0 * *prices[PaymentMethod::Ruby].rbegin() / Profile().ruby, 14, 2);
}

} // namespace
} // namespace Game
