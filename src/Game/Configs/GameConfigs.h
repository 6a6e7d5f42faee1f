#pragma once

#include "Game/Configs/Enums.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace engine {
enum class SortingLayer;
} // namespace engine

namespace Game {

namespace GameConfigs {

constexpr int LvMin = 1;
/// The last designed level. Later ones are random, and each raises the goal by `LvGoalGold`.
constexpr int LvMax = 10;
constexpr int LvGoalGold = 2705;
constexpr int LvHighestBaseGold = 15275;

/// Seconds: of a level, added by the watch or a video, and left when the warning starts.
constexpr int LvBaseTime = 60;
constexpr int LvMoreTime = 15;
constexpr int LvWarningTime = 10;

/// The share of a level's takings that is paid in gold bars.
constexpr float LvRewardForWin = 0.01f;
constexpr float LvRewardForLose = 0.005f;

constexpr int MaxDynamite = 5;
/// Gold bars for the menu's video, and the factor of a win's reward when claimed with one.
constexpr int AdRewardGold = 10;
constexpr int AdRewardMultiplier = 2;

/// The weights an item may have. The rope pulls no lighter than `GamePhysics::ItemMinWeight`, and smokes
/// from the heavy weight up.
constexpr int ItemMinWeight = 0;
constexpr int ItemMaxWeight = 9;
constexpr int ItemHeavyWeight = 7;

constexpr std::array<std::string_view, 3> LvTags{"a", "b", "c"};

/// By level number: the goal, and how much it lies above the one before.
constexpr std::array<int, LvMax + 1> LvGoals{
    0, 650, 1350, 2100, 3100, 4450, 6075, 7970, 10135, 12570, LvHighestBaseGold};
constexpr std::array<int, LvMax + 1> LvGoalsNeed = [] {
    std::array<int, LvMax + 1> need{};
    for (std::size_t level = 1; level < need.size(); ++level)
        need[level] = LvGoals[level] - LvGoals[level - 1];
    return need;
}();
static_assert(LvGoalsNeed.back() == LvGoalGold);

/// What counts as valuable when a level is generated.
constexpr std::array listGoodItem{ItemTag::Diamond,    ItemTag::Gold50,  ItemTag::Gold100,
                                  ItemTag::Gold250,    ItemTag::Gold500, ItemTag::MouseDiamond,
                                  ItemTag::TreasuryBag};

} // namespace GameConfigs

namespace Visuals {

extern const SortingLayer SortingLayerItem;

} // namespace Visuals

namespace Rewards {

constexpr float DiamondsBoosterAdditionPercentage = 1.15f;
constexpr float GoldBoosterAdditionPercentage = 1.15f;
constexpr int HourlyGiftMinGiftIndex = 0;
/// The price factor of skins for VIP members.
constexpr float DiscountRate = 0.5f;
constexpr int GoldMemberRewardGold = 130;
constexpr int GoldMemberRewardLuckyTicket = 3;
constexpr int FreeRewardLuckyTicket = 1;
constexpr int LuckySpinRubyCost = 3;
constexpr int LuckySpinTicketCost = 1;

} // namespace Rewards

namespace Effects {

struct Offset {
    Vec2 position;
    /// Greater is further back.
    float depth;
};

constexpr int MinMoneyToPlayEffect = 500;
/// The frames that a money roll-up takes.
constexpr int MoneyJumpStep = 30;
constexpr float DynamiteExplodeRadius = 0.5f;
constexpr float TntExplodeRadius = 1.0f;
/// The drawing order of the item on the hook.
constexpr int MaxItemSpriteOrder = 100;
constexpr int UIEventDurationMilliSeconds = 700;

constexpr Offset ItemShadowOffset{{0.05f, -0.05f}, 0.002f};
constexpr Offset ItemSmokeOffset{{0, 0}, -0.1f};
constexpr Offset ExplosionMarkOffset{{0, 0}, 0.002f};
constexpr Offset RopeOffset{{0, 0}, 0.001f};

} // namespace Effects

namespace GamePhysics {

/// The physics layer "Items", as a number and as a mask.
int ItemLayer();
std::uint32_t ItemLayerMask();

/// The least weight that the rope pulls with.
constexpr int ItemMinWeight = 2;
constexpr int BoosterStrengthWeightSubtraction = 4;

} // namespace GamePhysics

/// The reference screen of the interface.
namespace Window {

constexpr int Width = 600;
constexpr int Height = 960;
constexpr float StandardRatio = static_cast<float>(Width) / Height;

/// The real screen's width over its height.
float CurrentRatio();

} // namespace Window

/// The `highestLevel` from which the miner shop and the lucky wheel open.
namespace Features {

constexpr int MinLvToUnlockMiner = 6;
constexpr int MinLvToUnlockLuckyWheel = 3;

} // namespace Features

namespace Maths {

constexpr float Tolerance = 0.001f;
constexpr float HookRotateSpeed = 1.325f;

inline bool IsEqual(float a, float b) {
    return std::abs(a - b) < Tolerance;
}

inline bool IsEqual(Vec2 a, Vec2 b) {
    return IsEqual(a.x, b.x) && IsEqual(a.y, b.y);
}

} // namespace Maths

} // namespace Game
