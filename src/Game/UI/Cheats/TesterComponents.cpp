/*
 * Fills one label when the level reports GameInitialized and ignores the other notifications, so
 * the figures are a snapshot that later mining does not change.
 */
#include "Game/UI/Cheats/TesterComponents.h"

#include "Game/GamePlay/Items/ItemBase.h"

#include <fmt/ranges.h>

namespace Game {

void DebugLevelStats::OnCreate() {
    ResolveInjection(*this);
    if (_database->CheatModeEnabled())
        Observe({.OnNotify = std::bind_front(&DebugLevelStats::OnNotify, this)});
    else
        Object().Destroy();
}

void DebugLevelStats::OnNotify(Notify notify) {
    if (notify != Notify::GameInitialized)
        return;
    const LevelPlayData& run = _database->LevelData();
    // The goal less the run's base money: a goal of 1000 with a base of 400 shows 600, and a base
    // above the goal shows 0.
    const int target = std::max(0, _dataHelper->GetCurrentLevelGoal() - run.baseMoney);
    int onMap = 0;
    for (const Ref<ItemBase>& item : Scenes::Root().GetAllInChildren<ItemBase>())
        onMap += item->GetValue();
    const auto boosters = std::views::transform(run.itemsBoughtInMarket, NameOf<MarketBoosterTag>);
    txt->SetText(fmt::format("Target:{0}${1}Can Mine:{2}${3}Boosters:{4}", target, '\n', onMap, '\n',
                             fmt::join(boosters, ",")));
}

} // namespace Game
