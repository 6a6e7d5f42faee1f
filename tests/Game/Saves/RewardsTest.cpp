/*
 * Moves the test's wall clock by hand and checks countdowns, timed gifts and the lucky wheel
 * against it. Rewards change the profile through the services of `SavedGameTest`, and restarts in
 * between show that the waiting times are kept on disk and not in memory.
 */
#include "SavedGameTest.h"
#include "support/ScopedEnvironment.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using RewardsTest = SavedGameTest;

TEST_F(RewardsTest, ACountdownRunsOnWhileTheGameIsClosed) {
    Running().countdowns.SetCountdownFromNow("Day", 24h);
    KillAndRestart();
    wallClock += 23h;
    EXPECT_EQ(Running().countdowns.GetCountDownTimeLeft("Day"), 1h);
    EXPECT_FALSE(Running().countdowns.IsTimeOut("Day"));
    // Exactly zero time left already counts as run out.
    wallClock += 1h;
    EXPECT_TRUE(Running().countdowns.IsTimeOut("Day"));
}

TEST_F(RewardsTest, ASummerTimeChangeMovesNoCountdown) {
    // These rules make one local day 23 hours long and another 25. Counted by local clock time,
    // the time left after 23 hours would be 0 h or 2 h; counted in elapsed time it is 1 h in both
    // cases.
    const support::ScopedEnvironment zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // Noon on the days before the clocks go forward and back.
    for (const std::int64_t noon : {1'774'699'200, 1'792'843'200}) {
        wallClock = WallTime(std::chrono::seconds(noon));
        Running().countdowns.SetCountdownFromNow("Day", 24h);
        wallClock += 23h;
        EXPECT_EQ(Running().countdowns.GetCountDownTimeLeft("Day"), 1h) << noon;
    }
}

TEST_F(RewardsTest, AppendingCountsFromTheOldEndOrElseFromNow) {
    IManagerDateTime& countdowns = Running().countdowns;
    EXPECT_TRUE(countdowns.IsTimeOut("New"));
    EXPECT_TRUE(Logged("mylog: not contain id New"));
    EXPECT_EQ(countdowns.GetCountDownTimeLeft("New"), 0s);

    // An unknown id counts from now, so it ends at 1 h. The second append, at 5 h, adds to that
    // old end: 2 h - 5 h = -3 h.
    countdowns.AppendCountdown("New", 1h);
    wallClock += 5h;
    countdowns.AppendCountdown("New", 1h);
    EXPECT_EQ(countdowns.GetCountDownTimeLeft("New"), -3h);
}

TEST_F(RewardsTest, TheGiftLadderRenewsFourHoursAfterItsFirstClaim) {
    IManagerDailyReward& rewards = Running().rewards;
    const WallTime start = wallClock;
    for (int claims = 0; claims < 7; ++claims) {
        wallClock = start + claims * 30min;
        EXPECT_EQ(rewards.GetHourlyGiftIndex(), claims);
        rewards.Claim(DailyReward::HourlyGift);
    }
    EXPECT_EQ(Profile().gold, 165);
    EXPECT_EQ(Profile().ruby, 10);
    EXPECT_EQ(rewards.GetHourlyGift().amount, -1);
    // The ladder renews 4 h after the first claim, but the reminder follows the sixth, at 5 * 30 =
    // 150 min. The seventh claim, made when no gift is left, does not move it.
    EXPECT_EQ(Running().reminders.due.at(0), start + 150min + 4h);

    Restart();
    wallClock = start + 4h - 1s;
    EXPECT_EQ(Running().rewards.GetHourlyGiftIndex(), 6);
    wallClock += 1s;
    EXPECT_EQ(Running().rewards.GetHourlyGiftIndex(), 0);
}

TEST_F(RewardsTest, TheVipGiftAndTheFreeTicketComeOnceADayAndSurviveAKill) {
    EXPECT_THROW(Running().rewards.Claim(DailyReward::FreeTicket), std::out_of_range);
    EXPECT_TRUE(Running().rewards.Claimable(DailyReward::GoldMember));
    Running().rewards.Claim(DailyReward::GoldMember);
    // Asking takes the ticket: the same call after the restart returns false until a day has
    // passed.
    EXPECT_TRUE(Running().rewards.GetFreeLuckyWheelTicket());
    EXPECT_EQ(Running().reminders.due.at(1), wallClock + 24h);

    KillAndRestart();
    wallClock += 24h - 1s;
    EXPECT_FALSE(Running().rewards.Claimable(DailyReward::GoldMember));
    EXPECT_FALSE(Running().rewards.GetFreeLuckyWheelTicket());
    EXPECT_EQ(Profile().gold, 130);
    EXPECT_EQ(Profile().spinTicket, 4);
    wallClock += 1s;
    EXPECT_TRUE(Running().rewards.Claimable(DailyReward::GoldMember));
    EXPECT_TRUE(Running().rewards.GetFreeLuckyWheelTicket());
}

TEST_F(RewardsTest, ASpinIsPaidInFullOrRefused) {
    IManagerDailyReward& rewards = Running().rewards;
    Profile() = {.gold = 100, .ruby = 2};
    const PersistentGameData before = Profile();
    EXPECT_FALSE(rewards.Spin(PaymentMethod::LuckyTicket, 1));
    EXPECT_FALSE(rewards.Spin(PaymentMethod::Ruby, 3));
    EXPECT_FALSE(rewards.Spin(PaymentMethod::Gold, 1));
    // Comparing the whole profile shows that a refused spin takes no part of the price.
    EXPECT_EQ(Profile(), before);

    Profile().ruby = 1000;
    EXPECT_TRUE(rewards.Spin(PaymentMethod::Ruby, 1000));
    // The spin costs all 1000 rubies, so what remains can only be a prize; 10 leaves room for one.
    EXPECT_LE(Profile().ruby, 10);
}

TEST_F(RewardsTest, TheWheelPaysByItsOddsAndNeverGivesASkinTwice) {
    constexpr int Spins = 100'000;
    // A skin on loan counts as held and must not be won either.
    Profile().trialSkin = {MinerTag::Pirate};
    std::map<std::pair<InventoryToken, int>, int> counts;
    int gold = 0, skins = 0, inPlaceOfSkins = 0;
    for (int spin = 0; spin < Spins; ++spin) {
        const LuckySpinReward reward = Running().rewards.Spin(PaymentMethod::RewardedAd, 1).value();
        if (const auto* miner = reward.AsMiner()) {
            ++skins;
            EXPECT_EQ(Profile().selectingMiner, miner->RewardMiner);
        } else if (const auto [token, amount] = *reward.AsToken(); reward.Percent == 0) {
            // A zero `Percent` marks a prize given in place of a skin. It stays out of `counts`,
            // where it would distort the odds of the table's own token prizes.
            inPlaceOfSkins += token == InventoryToken::Ruby && amount == 5;
        } else {
            ++counts[{token, amount}];
            gold += token == InventoryToken::Gold ? amount : 0;
        }
    }

    // The tolerance is half a percentage point, or 500 of the 100,000 spins, which is over three
    // standard deviations even for a prize with even odds.
    for (const LuckySpinReward& prize : LuckySpinTable())
        if (const auto* tokens = prize.AsToken())
            EXPECT_NEAR((100.0 * counts[{tokens->RewardToken, tokens->RewardAmount}] / Spins), prize.Percent,
                        0.5);
    EXPECT_EQ(Profile().gold, gold);
    // Tags run from 0 to 24, so 25 miners less 2 leave 23.
    EXPECT_EQ(skins, 23) << "all but the classic miner and the borrowed one";
    EXPECT_EQ(Profile().skin.size(), 23u);
    // Once the skins run out their substitutes continue the count, so the sum still shows the skin
    // odds: about 150 in 100,000, or 0.15 %.
    EXPECT_NEAR(skins + inPlaceOfSkins, 150, 50);
}

} // namespace
} // namespace Game
