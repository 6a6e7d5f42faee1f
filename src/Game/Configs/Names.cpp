/*
 * Picks the folder of a level's layouts: 10 gives "Lv10", while 11 and -1 give "Random".
 */
#include "Game/Configs/Names.h"

#include "Game/Configs/GameConfigs.h"

#include <fmt/core.h>

namespace Game {

std::string Names::GetFolderLevel(int level) {
    return level >= 0 && level <= GameConfigs::LvMax ? fmt::format(LevelFolderFormat, level) : "Random";
}

} // namespace Game
