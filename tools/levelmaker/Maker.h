#pragma once

#include "levelmaker/Play.h"

#include <filesystem>
#include <functional>

namespace levelmaker {

struct MakeOptions {
    std::filesystem::path project;
    /// Whose design tables and folder are used: 1 to 10, or above for "Random".
    int level = 11;
    /// The serial number of the first map; by default the one after the highest that the folder uses.
    std::optional<int> from;
    int amount = 10;
    std::uint64_t seed = 1;
    /// Bot plays per layout; its rating is their median.
    int plays = 3;
    std::function<void(const std::string& line)> progress;
};

/// Throws `std::invalid_argument` for options that `Make` or `RateDrafts` cannot work with.
void CheckUsage(const MakeOptions& options);

/// Draws `amount` maps with the batch generator into the project's draft folder, then rates and files them.
/// It never draws a serial that the folder uses, and throws `std::invalid_argument` if `from` asks for one.
void Make(const MakeOptions& options);
/// Rates every draft of the level's draft folder with the bot, and files each under its rating with the
/// design manager: the file moves into the project's level folder, and the folder's meta table gains its
/// line. Refuses, before it rates any, drafts whose names are filed already.
void RateDrafts(const MakeOptions& options);

/// The bot's median rating of a layout, and the money that its good items are worth in the game.
struct Rating {
    int rating = 0;
    int goldValue = 0;
};
Rating Rate(const Game::ItemDataLevel& layout, const MakeOptions& options);

} // namespace levelmaker
