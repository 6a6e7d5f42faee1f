/*
 * Turns game events into calls on one bridge that stands for all the analytics services. Screens
 * and levels are pushed and popped in pairs, while conversions go through `Convert`, which looks
 * them up in the saved tracking data so that each name is sent once. The database must outlive
 * this object, which keeps a reference to it and reads the player's progress at the time of each
 * event.
 */
#include "Game/Manager/Analytics/DefaultAnalytics.h"

#include "Game/Configs/Names.h"
#include "Game/Configs/Settings.h"
#include "Game/Helper/TimeHelper.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IInventory.h"
#include "Game/Manager/Wallet/PaymentMethod.h"
#include "platform-services/analytics/AppsFlyerManager.h"
#include "platform-services/analytics/AppsFlyerValidator.h"
#include "platform-services/analytics/CostCenterAnalyticsManager.h"
#include "platform-services/analytics/FirebaseAnalyticsManager.h"
#include "platform-services/analytics/MultiAnalyticsManager.h"

#include <algorithm>

#include <fmt/core.h>

namespace Game {
namespace {

constexpr const char* ConvRetentionFormat = "conversion_retention_d{0}";
constexpr const char* ConvPlayFormat = "conversion_play_{0}_times";
constexpr const char* ConvVisitShop = "conversion_visit_shop";
constexpr const char* ConvWatchRewardedAds = "conversion_watch_rewarded_ads";
constexpr const char* ConvSkipLvByAds = "conversion_skip_level_by_ads";
constexpr const char* ConvSkipLvByGem = "conversion_skip_level_by_gem";
constexpr const char* ConvBuyItemFormat = "conversion_buy_{0}";
constexpr const char* ConvBuyItemByAdsFormat = "conversion_buy_{0}_by_ads";
constexpr float TimeOut = 2;

std::shared_ptr<IAnalyticsManager> BuildManagers() {
    return std::make_shared<MultiAnalyticsManager>(MultiAnalyticsManager::Items{
        FirebaseAnalyticsManager::Builder{}.Build(),
        AppsFlyerManager::Builder{
            .DevKey = Settings::Current().attributionDevKey, .AppId = "", .IsDebug = true}
            .Build(),
        CostCenterAnalyticsManager::Builder{.RevenueValidator = AppsFlyerValidator::Builder{}.Build()}
            .Build(),
    });
}

/// The counts of days and of levels that are worth a conversion.
bool IsMilestone(std::int64_t count) {
    // Only exact counts match, so a count that jumps from 3 to 6 passes over the one for 5.
    return count == 1 || count == 3 || count == 5 || count == 10;
}

// Tokens without a case give an empty name, which `ConvertPurchase` takes as nothing to report.
std::string_view ItemName(InventoryToken token) {
    switch (token) {
    case InventoryToken::Gold:
        return "gold";
    case InventoryToken::LuckyTicket:
        return "ticket";
    case InventoryToken::Dynamite:
        return "dynamite";
    default:
        return {};
    }
}

// The table is indexed by the tag's number, so its order must follow the enum: 1 gives
// "booster_diamond". A tag added to the enum needs an entry here, or the index would run past the
// end.
std::string_view ItemName(MarketBoosterTag booster) {
    static constexpr std::string_view Names[] = {"",
                                                 "booster_diamond",
                                                 "booster_skin",
                                                 "booster_time",
                                                 "booster_dynamite",
                                                 "booster_strength",
                                                 "booster_lucky",
                                                 "booster_rock"};
    // The check keeps a number outside the enum from being used as an index; such a tag has no
    // name, like 0.
    return IsDefined(booster) ? Names[static_cast<int>(booster)] : "";
}

} // namespace

DefaultAnalytics::DefaultAnalytics(IDatabaseManager& database)
    : _database(database), _bridge(BuildManagers()) {}

Task<bool> DefaultAnalytics::Initialize() {
    co_await _bridge->Initialize(TimeOut);
    co_return true;
}

void DefaultAnalytics::OnViewShow(const std::string& screenName) {
    _viewStack.push_back(screenName);
    _bridge->PushScreen(screenName);
    // The shop is a popup, but it is reported as a view like the scenes are.
    if (screenName == Names::PopUpShop)
        Convert(ConvVisitShop);
}

void DefaultAnalytics::OnViewHide(const std::string& screenName) {
    // Keeps `_viewStack` in step with the bridge, which is popped only together with it. The first
    // scene change is such a case: it hides a scene that was never reported as shown.
    if (_viewStack.empty() || _viewStack.back() != screenName)
        return;
    _viewStack.pop_back();
    _bridge->PopScreen();
}

void DefaultAnalytics::OnUserLogin() {
    using namespace std::chrono;
    const std::int64_t epoch = _database.Data().firstLoginEpoch;
    // 0 means that no first login has been recorded, so there is nothing to count from.
    if (epoch == 0)
        return;
    // In seconds, since the span from a stray date would overflow the clock's own unit.
    const auto firstLogin = floor<seconds>(TimeHelper::ConvertEpochSecondsToLocalDateTime(epoch));
    // Counts full spans of 24 hours, not calendar days: 47 hours after the first login is day 1
    // and sends "conversion_retention_d1", while 48 hours is day 2 and sends nothing. A clock set
    // back gives 0 or less, which is no milestone.
    const auto day = duration_cast<days>(floor<seconds>(Time::Wall()) - firstLogin).count();
    if (IsMilestone(day))
        Convert(fmt::format(ConvRetentionFormat, day));
}

void DefaultAnalytics::OnUserEnterGamePlay(int difficulty) {
    _bridge->PushGameLevel(_database.LevelData().levelIndex, fmt::format("difficult: {0}", difficulty));
}

void DefaultAnalytics::OnUserFinishGamePlay(FinishLevelDetail detail) {
    using enum FinishLevelDetail;
    // Skipping a level counts as passing it, whether by an ad or by gems.
    _bridge->PopGameLevel(detail == Win || detail == SkipByAds || detail == SkipByGem);
    const int played = _database.Data().totalLevelPlayed;
    // Holds for the skips as well: a level skipped when the total is 4 sends no conversion. At 3,
    // a win sends "conversion_play_3_times", and a loss or a quit sends nothing.
    if (!IsMilestone(played))
        return;
    if (detail == SkipByGem)
        Convert(ConvSkipLvByGem);
    else if (detail == SkipByAds)
        Convert(ConvSkipLvByAds);
    else if (detail == Win)
        Convert(fmt::format(ConvPlayFormat, played));
}

// Tokens got through a rewarded ad send no purchase conversion, unlike boosters and skins, which
// have a "_by_ads" event. The amount plays no part.
void DefaultAnalytics::OnUserBuyItem(PaymentMethod payment, InventoryToken token, int /*amount*/) {
    if (payment != PaymentMethod::RewardedAd)
        ConvertPurchase(ItemName(token), false);
}

void DefaultAnalytics::OnUserBuyItem(MarketBuyType buyType, MarketBoosterTag booster) {
    // Other ways to buy are not converted.
    if (buyType == MarketBuyType::Gold || buyType == MarketBuyType::Ads)
        ConvertPurchase(ItemName(booster), buyType == MarketBuyType::Ads);
}

// All skins share one name, so at most two events come from here: "conversion_buy_skin" and
// "conversion_buy_skin_by_ads".
void DefaultAnalytics::OnUserBuySkin(PaymentMethod payment, MinerTag /*skin*/) {
    ConvertPurchase("skin", payment == PaymentMethod::RewardedAd);
}

void DefaultAnalytics::OnUserWatchRewardedAds() {
    Convert(ConvWatchRewardedAds);
}

void DefaultAnalytics::ConvertPurchase(std::string_view item, bool byAds) {
    if (!item.empty())
        Convert(byAds ? fmt::format(ConvBuyItemByAdsFormat, item) : fmt::format(ConvBuyItemFormat, item));
}

void DefaultAnalytics::Convert(const std::string& name) {
    // A reference into the saved data, so the name added below is part of what `Save` writes.
    std::vector<std::string>& sent = _database.TrackingData().trackedEvents;
    if (std::ranges::find(sent, name) != sent.end())
        return;
    sent.push_back(name);
    // Saved before the event is sent: if the game stops in between, the event is lost rather than
    // sent twice.
    _database.Save();
    _bridge->LogEvent(name);
}

} // namespace Game
