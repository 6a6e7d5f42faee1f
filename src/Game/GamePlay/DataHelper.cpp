#include "Game/GamePlay/DataHelper.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Saves/IDatabaseManager.h"

namespace Game {
namespace {

int GoalOf(int level) {
    using namespace GameConfigs;
    if (level > LvMax)
        return LvHighestBaseGold + LvGoalGold * (level - LvMax);
    return LvGoals[static_cast<std::size_t>(std::max(level, 0))];
}

} // namespace

bool DefaultDataHelper::IsEnoughMoneyToCompleteLevel() const {
    return _database.LevelData().TotalMoney() >= GetCurrentLevelGoal();
}

int DefaultDataHelper::GetCurrentLevelGoal() const {
    return GoalOf(_database.LevelData().levelIndex);
}

int DefaultDataHelper::GetPreLevelGoal() const {
    return GoalOf(_database.LevelData().levelIndex - 1);
}

} // namespace Game
