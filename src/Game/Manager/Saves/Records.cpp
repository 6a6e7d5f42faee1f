/*
 * Holds the rules that keep loaded records playable. Validate rejects a record by throwing, and
 * the readers call it once all fields are filled; Repair instead pulls the profile's numbers back
 * into range after a load. The rest moves a run along: its difficulty, its reset and the dynamite
 * stock.
 */
#include "Game/Manager/Saves/Records.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Helper/TimeHelper.h"
#include "Game/Manager/Saves/ServiceRecords.h"

namespace Game {
namespace {

constexpr int LevelsPerDifficulty = 5;
constexpr int MaxDifficulty = 11;

// No play comes near these, and below them no goal, price, sum or doubling overflows.
constexpr int MaxCount = LevelPlayData::MaxMoney;
/// The cheat panel stops the clock with this much time.
constexpr float MaxSeconds = std::numeric_limits<float>::max();

/// Written so that NaN fails too.
template <class T>
void Require(std::string_view name, T value, T min, T max) {
    if (!(value >= min && value <= max))
        throw std::out_of_range(fmt::format("{} cannot be {}", name, value));
}

template <NamedEnum E>
void RequireKnown(std::string_view name, const std::vector<E>& values) {
    for (const E value : values)
        Require(name, static_cast<int>(value), 0, EnumCount<E>() - 1);
}

} // namespace

void PersistentGameData::Repair() {
    // Balances have only a lower bound, so a large wallet is kept whole, while the counts below
    // are also capped.
    for (int* balance : {&gold, &ruby, &spinTicket, &dynamite})
        *balance = std::max(*balance, 0);
    for (int* count : {&session, &highestLevel, &highestScore, &totalLevelPlayed, &allowToSkipInterstitial})
        *count = std::clamp(*count, 0, MaxCount);
    if (firstLoginEpoch < 0 || firstLoginEpoch > TimeHelper::MaxEpochSeconds)
        firstLoginEpoch = 0;
}

void PersistentGameData::AddDynamite() {
    // Clamping before adding rules out overflow and keeps the result between 0 and MaxDynamite: a
    // stock of -3 becomes 0, and a full one stays full.
    dynamite = std::clamp(dynamite, -1, GameConfigs::MaxDynamite - 1) + 1;
}

void PersistentGameData::Validate() const {
    RequireKnown("selectingMiner", std::vector{selectingMiner});
    RequireKnown("skin", skin);
    RequireKnown("trialSkin", trialSkin);
}

int LevelPlayData::LevelDifficult() {
    // Between multiples of five the last stored value is returned. Past LvMax, level 40 gives 8,
    // and level 60 would give 12 but is held at 11.
    if (levelIndex > GameConfigs::LvMax && levelIndex % LevelsPerDifficulty == 0)
        _levelDifficult = std::min(levelIndex / LevelsPerDifficulty, MaxDifficulty);
    return _levelDifficult;
}

void LevelPlayData::Clear() {
    LevelPlayData fresh;
    fresh._levelDifficult = -1;
    // These two fields outlive the run; all others return to their defaults, apart from the
    // difficulty of -1.
    fresh.pauseTime = pauseTime;
    fresh.boosterStrongPurchaseCount = boosterStrongPurchaseCount;
    *this = std::move(fresh);
}

void LevelPlayData::Validate() const {
    Require("_levelDifficult", _levelDifficult, -1, MaxLevel);
    Require("levelIndex", levelIndex, GameConfigs::LvMin, MaxLevel);
    Require("mapIndex", mapIndex, -MaxCount, MaxCount);
    Require("time", time, -MaxSeconds, MaxSeconds);
    // With both parts within a billion, TotalMoney stays within two billion, which fits an int.
    Require("baseMoney", baseMoney, -MaxCount, MaxCount);
    Require("collectedMoney", collectedMoney, -MaxCount, MaxCount);
    Require("reviveRubyCost", reviveRubyCost, 1, MaxCount);
    Require("boosterStrongPurchaseCount", boosterStrongPurchaseCount, 0, MaxLevel);
    Require("levelGoldValue", levelGoldValue, -MaxCount, MaxCount);
    RequireKnown("itemsBoughtInMarket", itemsBoughtInMarket);
}

void CountdownData::Validate() const {
    for (const std::int64_t end : Data | std::views::values)
        Require("A countdown's end", end, -TimeHelper::MaxEpochSeconds, TimeHelper::MaxEpochSeconds);
}

void SoundData::Validate() const {
    constexpr float Finite = std::numeric_limits<float>::max();
    Require("av", av, -Finite, Finite);
    Require("mv", mv, -Finite, Finite);
}

} // namespace Game
