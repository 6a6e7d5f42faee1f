#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

#include <memory>
#include <string>

namespace Kestrune {
class IAnalyticsManager;
}

namespace Game {

enum class InventoryToken : int;
enum class MarketBoosterTag : int;
enum class MarketBuyType : int;
enum class MinerTag : int;
enum class PaymentMethod : int;

enum class FinishLevelDetail : int { Win, Lose, Quit, SkipByAds, SkipByGem };

/// What the game reports about its player: screens, levels, and conversions that are sent only once.
class IGameAnalytics : public IService {
public:
    static constexpr ServiceAttribute Service{"IGameAnalytics"};

    /// All the analytics services as one.
    virtual std::shared_ptr<IAnalyticsManager> Bridge() const = 0;

    virtual void OnViewShow(const std::string& screenName) = 0;
    /// Ignored unless that screen is on top.
    virtual void OnViewHide(const std::string& screenName) = 0;

    virtual void OnUserLogin() = 0;
    virtual void OnUserEnterGamePlay(int difficulty) = 0;
    virtual void OnUserFinishGamePlay(FinishLevelDetail detail) = 0;

    virtual void OnUserBuyItem(PaymentMethod payment, InventoryToken token, int amount) = 0;
    virtual void OnUserBuyItem(MarketBuyType buyType, MarketBoosterTag booster) = 0;
    virtual void OnUserBuySkin(PaymentMethod payment, MinerTag skin) = 0;
    virtual void OnUserWatchRewardedAds() = 0;
};

} // namespace Game
