/*
 * Boots the whole game on one layout and measures how a play of it goes. `LayoutGame` starts the
 * driver on a fresh data folder and registers the layout as the level design; `OpenLevel` then
 * moves the run to the wanted level, and `Play` steps frames while the bot or a `Planner` throws.
 * Progress is read from the game's own run data through the service locator, so `Manager` and
 * `Run` are used only once a driver is up. The remaining functions check command-line values and
 * throw on bad ones.
 */
#include "levelmaker/Play.h"

#include "Game/Configs/Names.h"
#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Manager/DefaultCheatManager.h"
#include "Game/Manager/LevelFolder.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/UI/AutoPlay.h"
#include "engine/Scene.h"
#include "engine/storage/Files.h"
#include "levelmaker/Planner.h"

#include <unistd.h>

namespace levelmaker {
namespace {

using namespace Game;

/// Beyond the longest level with every second added.
constexpr double LevelLimit = 200;

// The process id keeps parallel processes apart and the counter the games within one: process 4711
// gets a name ending in 4711-1, then 4711-2.
std::filesystem::path NewDataDir() {
    static int count = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      fmt::format("vantrelo-levelmaker-{}-{}", ::getpid(), ++count);
    // Process ids come round again, so a folder left by a process that died early may bear this
    // name, and its saves would leak into this game.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

IGamePlayManager& Manager() {
    return ServiceLocator::Instance().Resolve<IGamePlayManager>();
}

LevelPlayData& Run() {
    return ServiceLocator::Instance().Resolve<IDatabaseManager>().LevelData();
}

bool IsPlaying() {
    return Manager().CurrentGameState() == GameStateType::Playing;
}

} // namespace

ItemDataLevel ReadLayout(const std::filesystem::path& file) {
    // The errors of reading name the file already.
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw std::runtime_error(file.string() + ": does not exist");
    try {
        return ItemDataLevel::Parse(*text);
    } catch (const std::exception& error) {
        // `Parse` is given only the text, so the file's name is added here.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

engine::PixelSize ParseSize(const std::string& size) {
    if (const auto parsed = engine::PixelSize::Parse(size))
        return *parsed;
    throw std::invalid_argument("A size reads WxH: " + size);
}

void RequireOption(bool holds, std::string_view option, long long value, std::string_view expected) {
    if (!holds)
        throw std::invalid_argument(fmt::format("{} {}: expected {}", option, value, expected));
}

void RequirePath(std::string_view option, const std::filesystem::path& path, PathKind kind) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    std::string fault;
    // Tested before `error`, which may be set for a missing path too; the other way round,
    // `FolderToMake` would refuse a folder that is yet to be made.
    if (type == std::filesystem::file_type::not_found) {
        if (kind != PathKind::FolderToMake)
            fault = "does not exist";
    } else if (error) {
        fault = error.message();
    } else if (kind == PathKind::File ? type != std::filesystem::file_type::regular
                                      : type != std::filesystem::file_type::directory) {
        fault = kind == PathKind::File ? "is not a file" : "is not a folder";
    }
    if (!fault.empty())
        throw std::invalid_argument(
            fmt::format("{}{}{}: {}", option, option.empty() ? "" : " ", path.string(), fault));
}

LayoutGame::LayoutGame(const ItemDataLevel& layout, const PlayOptions& options)
    : _dataDir(NewDataDir()), _options(options) {
    tools::DriverOptions driver;
    driver.dataDir = _dataDir;
    driver.seed = options.seed;
    driver.width = options.width;
    driver.height = options.height;
    // Every level comes from the shipped files, which hold this layout alone.
    driver.boot.cloud = "off";
    driver.log = [](LogLevel, std::string_view) {};
    _driver.emplace(std::move(driver));
    const std::string file = layout.ToJson();
    const std::string meta = fmt::format("file_Name,difficulty,gold_value\n{}.1,1,0", layout.name);
    // Captured by value, as the callbacks outlive the constructor's locals.
    Resources::Register(DesignPath::DefaultDataPath, [file, meta] {
        return AssetsLevelDesign{{{-1, [file] { return std::vector{file}; }, meta}}};
    });
}

// The driver goes first, so that the game has ended before its folder is removed; left to the
// member's own destruction, it would outlast the folder. With the error code, a failed removal
// doesn't throw out of the destructor, which would end the program.
LayoutGame::~LayoutGame() {
    _driver.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void LayoutGame::OpenLevel() {
    _driver->Until(Names::SceneGame, tools::Driver::DefaultLimit);
    if (!_driver->RunUntil(IsPlaying))
        throw tools::DriverError("The first level never started");
    LevelPlayData& run = Run();
    run.levelIndex = run.mapIndex = _options.level;
    run.baseMoney = ServiceLocator::Instance().Resolve<IDataHelper>().GetPreLevelGoal();
    run.collectedMoney = 0;
    Manager().ContinueGame().Forget();
    // The first level is still in play when the game is told to continue, so waiting for
    // `IsPlaying` alone could be met by that level. Play must be seen to stop, then to start
    // again.
    if (!_driver->RunUntil([] { return !IsPlaying(); }) || !_driver->RunUntil(IsPlaying))
        throw tools::DriverError(fmt::format("Level {} never started", _options.level));
}

PlayResult Play(const ItemDataLevel& layout, const PlayOptions& options) {
    LayoutGame game(layout, options);
    game.OpenLevel();
    const auto& goals = ServiceLocator::Instance().Resolve<IDataHelper>();
    // With goals of 650 before the level and 1195 for it, the increase is 545, comparable with
    // `collectedMoney` because `OpenLevel` set that to 0. The rating stays `Unbeaten` if no bot is
    // ever found.
    PlayResult result{.goalIncrease = goals.GetCurrentLevelGoal() - goals.GetPreLevelGoal(),
                      .rating = AutoPlay::Unbeaten,
                      .goldValue = Run().levelGoldValue};
    std::optional<Planner> planner;
    if (options.player == Player::Bot)
        DefaultCheatManager::SetAutoPlay(true);
    else
        planner.emplace(options.variant);

    const float timeAtStart = Run().time;
    const double end = game.Drive().Elapsed() + LevelLimit;
    while (IsPlaying() && game.Drive().Elapsed() < end) {
        if (planner)
            planner->Update();
        game.Drive().RunFrames();
        result.collected = Run().collectedMoney;
        // Set once, at the first frames that reach the goal. The clock runs down: from 60 at the
        // start to 42.5 now makes 17.5 seconds.
        if (!result.secondsToGoal && result.collected >= result.goalIncrease)
            result.secondsToGoal = timeAtStart - Run().time;
        // The bot goes with the level's scene, as soon as the level is over.
        if (const Ref<AutoPlay> bot = Scenes::FindComponent<AutoPlay>())
            result.rating = bot->Rating();
    }
    return result;
}

} // namespace levelmaker
