#pragma once

#include "Game/Configs/Enums.h"

#include <string>

namespace Game {

/// What a miner is called, in every language: the resource "Data/MinerNames".
const std::string& MinerName(MinerTag tag);

} // namespace Game
