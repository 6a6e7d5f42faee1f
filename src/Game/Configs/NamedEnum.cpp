/*
 * Cuts the text of a member list at its commas and trims each piece: "En, Vi" gives "En" and "Vi".
 */
#include "Game/Configs/NamedEnum.h"

#include "engine/core/Text.h"

namespace Game {

std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names = Split(list, ',');
    std::ranges::transform(names, names.begin(), Trim);
    return names;
}

} // namespace Game
