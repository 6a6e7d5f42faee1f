#pragma once

#include "Game/Configs/Enums.h"
#include "Game/Manager/Saves/SavedRecord.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

/// The player's profile and wallet.
struct PersistentGameData {
    /// The number of launches.
    int session = 0;
    int highestLevel = 0;
    int highestScore = 0;
    int totalLevelPlayed = 0;
    /// Unused, but part of the file format.
    bool isRated = false;
    bool removeAds = false;
    /// Gold bars.
    int gold = 0;
    int ruby = 0;
    int spinTicket = 0;
    int dynamite = 1;

    // The boosters that are active in the current level.
    bool strengthBooster = false;
    bool stoneRockBooster = false;
    bool diamondBooster = false;
    bool goldBooster = false;
    bool luckyClover = false;

    MinerTag selectingMiner = MinerTag::Classic;
    int hourlyGiftIndex = 0;
    /// Owned skins. `Classic` is owned even if it is not here.
    std::vector<MinerTag> skin;
    std::vector<MinerTag> trialSkin;
    /// How many more interstitials are skipped.
    int allowToSkipInterstitial = 1;
    /// Unix seconds; 0 if not known.
    std::int64_t firstLoginEpoch = 0;

    bool operator==(const PersistentGameData&) const = default;

    /// Brings stray numbers back into range, which is kinder than giving up the whole profile.
    void Repair();
    /// One more stick, up to a full stock.
    void AddDynamite();
    /// Throws `std::out_of_range` for an unknown skin.
    void Validate() const;

    static constexpr std::string_view ClassName = "Game.Manager.GamePlay.Shares.PersistentGameData";

    static void Fields(auto& self, auto visit) {
        visit("session", self.session);
        visit("highestLevel", self.highestLevel);
        visit("highestScore", self.highestScore);
        visit("totalLevelPlayed", self.totalLevelPlayed);
        visit("isRated", self.isRated);
        visit("removeAds", self.removeAds);
        visit("gold", self.gold);
        visit("ruby", self.ruby);
        visit("spinTicket", self.spinTicket);
        visit("dynamite", self.dynamite);
        visit("strengthBooster", self.strengthBooster);
        visit("stoneRockBooster", self.stoneRockBooster);
        visit("diamondBooster", self.diamondBooster);
        visit("goldBooster", self.goldBooster);
        visit("luckyClover", self.luckyClover);
        visit("selectingMiner", self.selectingMiner);
        visit("hourlyGiftIndex", self.hourlyGiftIndex);
        visit("skin", self.skin);
        visit("trialSkin", self.trialSkin);
        visit("allowToSkipInterstitial", self.allowToSkipInterstitial);
        visit("firstLoginEpoch", self.firstLoginEpoch);
    }
};

/// The run in progress.
class LevelPlayData {
public:
    /// A saved run beyond these counts as damaged.
    static constexpr int MaxLevel = 100'000;
    static constexpr int MaxMoney = 1'000'000'000;

    /// While it is set, the level's timer stands still.
    bool pauseTime = false;
    int levelIndex = 1;
    int mapIndex = 1;
    std::optional<std::string> mapTag;
    /// Seconds left in the level.
    float time = 0;
    /// The takings of the levels already won.
    int baseMoney = 0;
    int collectedMoney = 0;
    int reviveRubyCost = 1;
    int boosterStrongPurchaseCount = 0;
    /// For the next level.
    std::vector<MarketBoosterTag> itemsBoughtInMarket;
    /// The value of all items spawned for the level.
    int levelGoldValue = 0;

    int TotalMoney() const { return baseMoney + collectedMoney; }
    bool HasBought(MarketBoosterTag booster) const {
        return std::ranges::count(itemsBoughtInMarket, booster) > 0;
    }
    /// Reading it at every fifth level above the designed ones raises it.
    int LevelDifficult();
    void SetLevelDifficult(int difficulty) { _levelDifficult = difficulty; }
    /// Starts a new run.
    void Clear();

    bool operator==(const LevelPlayData&) const = default;

    /// Throws `std::out_of_range` for a run that could not be played on.
    void Validate() const;

    static constexpr std::string_view ClassName = "Game.Manager.GamePlay.Shares.LevelPlayData";

    static void Fields(auto& self, auto visit) {
        visit("_levelDifficult", self._levelDifficult);
        visit("pauseTime", self.pauseTime);
        visit("levelIndex", self.levelIndex);
        visit("mapIndex", self.mapIndex);
        visit("mapTag", self.mapTag);
        visit("time", self.time);
        visit("baseMoney", self.baseMoney);
        visit("collectedMoney", self.collectedMoney);
        visit("reviveRubyCost", self.reviveRubyCost);
        visit("boosterStrongPurchaseCount", self.boosterStrongPurchaseCount);
        visit("itemsBoughtInMarket", self.itemsBoughtInMarket);
        visit("levelGoldValue", self.levelGoldValue);
    }

private:
    int _levelDifficult = 0;
};

struct TrackingData {
    /// The one-shot analytics events that have been sent.
    std::vector<std::string> trackedEvents;

    bool operator==(const TrackingData&) const = default;

    static constexpr std::string_view ClassName = "Game.Manager.GamePlay.Shares.TrackingData";

    static void Fields(auto& self, auto visit) { visit("trackedEvents", self.trackedEvents); }
};

/// The scratch record of one level; never saved.
struct TransientGameData {};

} // namespace Game
