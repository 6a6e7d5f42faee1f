#include "Game/Manager/LevelFile.h"

#include <cstdlib>

/// Any text is either refused, or gives a level whose places are finite and that reads back as written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game::ItemDataLevel level;
    try {
        level = Game::ItemDataLevel::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }

    for (const Game::ItemData& item : level.items)
        if (!std::isfinite(item.position.x) || !std::isfinite(item.position.y) || !std::isfinite(item.speed))
            std::abort();
    if (Game::ItemDataLevel::Parse(level.ToJson()).ToJson() != level.ToJson())
        std::abort();
    return 0;
}
