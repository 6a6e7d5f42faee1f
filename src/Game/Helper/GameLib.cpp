/*
 * Groups level file names by difficulty, and gives up on the whole table at the first bad line.
 */
#include "Game/Helper/GameLib.h"

#include "engine/core/Text.h"

#include <stdexcept>

namespace Game {

GameLib::MetaTable GameLib::ConvertCsvMetaToDiction(std::string_view text) {
    constexpr std::size_t MaxLines = 500;
    // A final newline would otherwise yield an empty last line, which throws below.
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    const std::vector<std::string_view> lines = Split(text, '\n');

    MetaTable names;
    // Starts past the header, which counts towards the limit, so at most 499 entries are read.
    for (std::size_t i = 1; i < std::min(lines.size(), MaxLines); ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], ',');
        const std::optional<int> difficulty = fields.size() > 1 ? ParseNumber<int>(fields[1]) : std::nullopt;
        if (!difficulty)
            throw std::invalid_argument("No difficulty in line " + std::to_string(i + 1) +
                                        " of a meta table");
        names[*difficulty].emplace_back(fields[0]);
    }
    return names;
}

} // namespace Game
