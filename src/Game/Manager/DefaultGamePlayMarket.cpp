/*
 * Prices, shows and sells the boosters offered between levels. Prices are drawn at random for all
 * boosters together and kept until the level index changes, so the price shown, the check and the
 * charge agree. BuyBooster takes payment in money or by a rewarded video, then hands the item
 * over, records it in the run, saves and reports it.
 */
#include "Game/Manager/DefaultGamePlayMarket.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "engine/core/Random.h"

namespace Game {
namespace {

/// Both ends included.
int Between(int least, int most) {
    // Range leaves out its upper bound, hence the + 1: Between(0, 1) asks for Range(0, 2) and
    // gives 0 or 1.
    return Random::Range(least, most + 1);
}

int DrawPrice(MarketBoosterTag booster, const LevelPlayData& run) {
    const int level = run.levelIndex;
    // At level 3 a diamond costs 201 to 425, dynamite 110 to 279 and luck 7 to 156. Strength after
    // one earlier purchase costs 280 to 479. The 0 of the default case means the booster cannot be
    // bought with money.
    switch (booster) {
    case MarketBoosterTag::Diamond:
        return Between(201, 75 * level + 200);
    case MarketBoosterTag::Dynamite:
        return Between(80, 249) + 10 * level;
    case MarketBoosterTag::Strength:
        return Between(200, 399) + 20 * (level + run.boosterStrongPurchaseCount);
    case MarketBoosterTag::Lucky:
        return Between(1, 50 * level) + 2 * level;
    case MarketBoosterTag::Rock:
        return Between(1, 150);
    default:
        return 0;
    }
}

/// Any but `Classic`, which everyone has, and the last, which is never lent.
MinerTag DrawTrialSkin() {
    // With six skins, numbered 0 to 5, this draws from 1 to 4.
    return static_cast<MinerTag>(Between(1, EnumCount<MinerTag>() - 2));
}

} // namespace

int DefaultGamePlayMarket::GetPriceForBooster(MarketBoosterTag boosterTag) {
    const LevelPlayData& run = _database.LevelData();
    // The exchange stores the new level and compares the old one in one step. A strength purchase
    // within the level does not move the price, since its count is read only at the draw.
    if (std::exchange(_cachedLevelIndex, run.levelIndex) != run.levelIndex)
        for (const MarketBoosterTag booster : EnumValues<MarketBoosterTag>())
            _cachedPrices[booster] = DrawPrice(booster, run);
    return _cachedPrices[boosterTag];
}

bool DefaultGamePlayMarket::GetVisible(MarketBoosterTag boosterTag) {
    if (_database.LevelData().HasBought(boosterTag))
        return false;
    switch (boosterTag) {
    case MarketBoosterTag::Unknown:
        return false;
    case MarketBoosterTag::Miner:
    case MarketBoosterTag::Watch:
        return true;
    case MarketBoosterTag::Dynamite:
        return _database.Data().dynamite < GameConfigs::MaxDynamite;
    default:
        // A coin toss on every call, so a caller must keep the answer if a booster is to stay
        // shown or hidden.
        return Between(0, 1) == 1;
    }
}

bool DefaultGamePlayMarket::CanBuyBoosterByMoney(MarketBoosterTag boosterTag) {
    const int price = GetPriceForBooster(boosterTag);
    return price > 0 && _database.LevelData().baseMoney >= price;
}

Task<bool> DefaultGamePlayMarket::BuyBooster(MarketBoosterTag boosterTag, MarketBuyType buyType) {
    // Only the chosen way of paying is run. A failed payment returns before anything is handed
    // over or recorded.
    const bool paid =
        buyType == MarketBuyType::Ads ? co_await _managerAd.ShowVideoReward() : PayWithMoney(boosterTag);
    if (!paid)
        co_return false;
    HandOver(boosterTag);
    _database.LevelData().itemsBoughtInMarket.push_back(boosterTag);
    // Saving comes after the charge, the handover and the record, so that all three are stored
    // together.
    _database.Save();
    _analytics.OnUserBuyItem(buyType, boosterTag);
    co_return true;
}

bool DefaultGamePlayMarket::IsBuyAllBoostersInMarket() const {
    // Counts entries and not kinds, so the same booster listed twice would count twice.
    return std::ssize(_database.LevelData().itemsBoughtInMarket) >= EnumCount<MarketBoosterTag>() - 2;
}

void DefaultGamePlayMarket::ClearInventory() {
    _database.LevelData().itemsBoughtInMarket.clear();
}

bool DefaultGamePlayMarket::PayWithMoney(MarketBoosterTag boosterTag) {
    if (!CanBuyBoosterByMoney(boosterTag))
        return false;
    // The second request returns the cached price that was just checked.
    _database.LevelData().baseMoney -= GetPriceForBooster(boosterTag);
    return true;
}

void DefaultGamePlayMarket::HandOver(MarketBoosterTag boosterTag) {
    if (boosterTag == MarketBoosterTag::Dynamite) {
        _database.Data().AddDynamite();
    } else if (boosterTag == MarketBoosterTag::Miner) {
        // Drawn once, so that the skin lent is the one the popup shows.
        const MinerTag skin = DrawTrialSkin();
        _purchaseManager.TrialMinerSkin(skin);
        Popup::Create<PopupConfirm>().ShowClaim(skin);
    }
}

} // namespace Game
