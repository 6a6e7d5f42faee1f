#pragma once

#include "Game/Manager/LevelFile.h"
#include "driver/Driver.h"
#include "engine/window/Picture.h"

#include <filesystem>

namespace levelmaker {

/// Who throws the hook.
enum class Player {
    /// The testers' bot.
    Bot,
    /// The search over throw times of Planner.h.
    Planner,
};

struct PlayOptions {
    int level = 1;
    std::uint64_t seed = 1;
    int width = 600;
    int height = 960;
    Player player = Player::Bot;
    /// Of the search.
    int variant = 0;
};

struct PlayResult {
    /// What the level's deliveries added up to, and how much of it came within the goal's reach.
    int collected = 0;
    int goalIncrease = 0;
    /// The level's seconds spent until the goal increase was in, if it ever was.
    std::optional<float> secondsToGoal;
    /// The bot's own rating: tenths of the level's time, or 11.
    int rating = 0;
    /// What the good items of the map were worth when it was laid out.
    int goldValue = 0;

    bool ReachedGoal() const { return secondsToGoal.has_value(); }
};

/// A level file; throws a `std::runtime_error` that names the file if it cannot be read or parsed.
Game::ItemDataLevel ReadLayout(const std::filesystem::path& file);

/// From "WxH"; throws for anything else.
engine::PixelSize ParseSize(const std::string& size);

/// Unless `holds`, throws the `std::invalid_argument` that the program reports as bad usage: one line
/// such as "--plays 0: expected at least 1", and status 2.
void RequireOption(bool holds, std::string_view option, long long value, std::string_view expected);

/// What a path on the command line must name.
enum class PathKind {
    File,
    Folder,
    /// A folder, or nothing yet: the command makes it.
    FolderToMake,
};

/// Unless `path` is of `kind`, throws the same bad usage as `RequireOption`, naming the option (if the path
/// is none's value) and the path: "--levels asets/levels: does not exist", "--out a.png: is not a folder".
void RequirePath(std::string_view option, const std::filesystem::path& path, PathKind kind);

/// Plays one layout as the given level of a run, in the whole game on a data folder of its own, without
/// boosters, until the level's clock runs out or its map is empty.
PlayResult Play(const Game::ItemDataLevel& layout, const PlayOptions& options);

/// The game, with its level files replaced by one layout. Frames run only through `Drive`.
class LayoutGame {
public:
    LayoutGame(const Game::ItemDataLevel& layout, const PlayOptions& options);
    ~LayoutGame();
    LayoutGame(const LayoutGame&) = delete;
    LayoutGame& operator=(const LayoutGame&) = delete;

    /// Runs until the layout is being played as `options.level`, from a run worth the goal before it.
    void OpenLevel();
    tools::Driver& Drive() { return *_driver; }

private:
    std::filesystem::path _dataDir;
    PlayOptions _options;
    std::optional<tools::Driver> _driver;
};

} // namespace levelmaker
