#pragma once

#include "Game/Prelude.h"
#include "engine/core/Random.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game::GameLib {

/// Any element but the last of two or more; the level lists are laid out for that. Throws if empty.
template <class T>
T RandomList(const std::vector<T>& list) {
    return list.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size()) - 1)));
}

/// The file names of a level meta table ("name,difficulty" lines under a header), by difficulty. Only
/// the first 500 lines are read. Throws `std::invalid_argument` for a line without a difficulty.
std::map<int, std::vector<std::string>> ConvertCsvMetaToDiction(std::string_view text);

} // namespace Game::GameLib
