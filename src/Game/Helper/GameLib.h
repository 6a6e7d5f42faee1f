#pragma once

#include "Game/Prelude.h"
#include "engine/core/Random.h"

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/ordered_map.hpp>

namespace Game::GameLib {

/// Any element but the last of two or more; the level lists are laid out for that. Throws if empty.
template <class T>
T RandomList(const std::vector<T>& list) {
    return list.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size()) - 1)));
}

/// Any element, each as likely. The list must not be empty.
template <class List>
const auto& RandomElement(const List& list) {
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(std::size(list))))];
}

/// Difficulties keep the order in which they first appear: it decides which one is never drawn.
using MetaTable = nlohmann::ordered_map<int, std::vector<std::string>>;

/// The file names of a level meta table ("name,difficulty" lines under a header), by difficulty. Only
/// the first 500 lines are read. Throws `std::invalid_argument` for a line without a difficulty.
MetaTable ConvertCsvMetaToDiction(std::string_view text);

} // namespace Game::GameLib
