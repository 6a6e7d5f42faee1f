/*
 * Opens one game for each combination of level, seed and booster, and compares what the maps are
 * worth. `MeasureGenerated` checks the options, lists the jobs and hands them to `RunInProcesses`
 * with two callbacks: `measure` packs a `Sample` into a line of text, and `read` unpacks that line
 * into the job of the same index. `Report` works on those samples, so it runs last, and sets each
 * worth against the one for the same level and seed without a booster.
 */
#include "levelmaker/Generated.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/Generator/GenerateLevelManager.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "driver/Driver.h"
#include "engine/Scene.h"
#include "engine/core/ScopeExit.h"
#include "engine/storage/Files.h"
#include "levelmaker/Play.h"
#include "levelmaker/Processes.h"

#include <unistd.h>

#include <map>

namespace levelmaker {
namespace {

using namespace Game;
namespace fs = std::filesystem;

/// The first is none.
constexpr std::array Boosters{
    MarketBoosterTag::Unknown,  MarketBoosterTag::Diamond,  MarketBoosterTag::Miner, MarketBoosterTag::Watch,
    MarketBoosterTag::Dynamite, MarketBoosterTag::Strength, MarketBoosterTag::Lucky, MarketBoosterTag::Rock};

// Crosses from `measure` to `read` as text, so a new field has to be added to both, in the same
// place.
struct Sample {
    int worth = 0;
    int goalIncrease = 0;
    bool generated = false;
    /// The run's record holds the map's worth, as it does for a designed level.
    bool worthRecorded = false;
};

IGamePlayManager& Manager() {
    return ServiceLocator::Instance().Resolve<IGamePlayManager>();
}

// The condition that `Measure` waits on, first for the opening level and then for the one under
// test.
bool IsPlaying() {
    return Manager().CurrentGameState() == GameStateType::Playing;
}

/// Bags are worth nothing until they are opened, here as in the run's record.
int WorthOfMap() {
    int worth = 0;
    for (const Ref<ItemBase>& item : Scenes::Root().GetAllInChildren<ItemBase>())
        if (ItemHelper::IsGoodItem(item->GetItemTag()) && item->GetItemTag() != ItemTag::TreasuryBag)
            worth += item->GetValue();
    return worth;
}

// Lets the game open its first level, then rewrites the run's record and continues, so that the
// wanted level opens through the game's own path.
Sample Measure(int level, std::uint64_t seed, MarketBoosterTag booster) {
    // The process id keeps measurements that run side by side out of each other's data. A folder
    // left under the same id is wiped first.
    const fs::path folder = fs::temp_directory_path() / fmt::format("vantrelo-levelmaker-{}", ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / "cloud");
    // Written before the driver is built, because the game is booted with this cloud folder.
    ReplaceFile(folder / "cloud/remote-config.json", R"({"generate_level_runtime": true})");
    // Declared before `drive`, so it is destroyed after it: the folder goes once the game has been
    // torn down. The error code keeps a failed removal from throwing out of the clean-up.
    const ScopeExit removeFolder([folder] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    tools::DriverOptions options{.dataDir = folder / "data", .seed = seed};
    options.boot.cloud = (folder / "cloud").string();
    options.log = [](LogLevel, std::string_view) {};
    tools::Driver drive(std::move(options));
    drive.Until(Names::SceneGame);
    if (!drive.RunUntil(IsPlaying))
        throw tools::DriverError("The first level never started");
    // A reference to the record, not a copy: the writes below reach the game, and `worthRecorded`
    // later reads what the record holds once the level is open.
    LevelPlayData& run = ServiceLocator::Instance().Resolve<IDatabaseManager>().LevelData();
    run.levelIndex = level;
    // The money starts at exactly the goal before this level, so the map has to yield
    // `goalIncrease` to pass.
    run.baseMoney = ServiceLocator::Instance().Resolve<IDataHelper>().GetPreLevelGoal();
    run.collectedMoney = 0;
    if (booster != MarketBoosterTag::Unknown)
        run.itemsBoughtInMarket = {booster};
    Manager().ContinueGame().Forget();
    // Two waits, because the state may still be Playing from the first level. Waiting only for
    // Playing could succeed at once and measure the wrong map.
    if (!drive.RunUntil([] { return !IsPlaying(); }) || !drive.RunUntil(IsPlaying))
        throw tools::DriverError(fmt::format("Level {} never started", level));
    const auto& goals = ServiceLocator::Instance().Resolve<IDataHelper>();
    const int worth = WorthOfMap();
    // A scene without a `GenerateLevelManager` counts as not generated, and `Report` lists such a
    // map as shipped.
    return {.worth = worth,
            .goalIncrease = goals.GetCurrentLevelGoal() - goals.GetPreLevelGoal(),
            .generated = static_cast<bool>(Scenes::FindComponent<GenerateLevelManager>()),
            .worthRecorded = run.levelGoldValue == worth};
}

// The first three fields are the input to `Measure`; `sample` stays at its defaults until `read`
// fills it.
struct Job {
    int level = 0;
    std::uint64_t seed = 0;
    MarketBoosterTag booster = MarketBoosterTag::Unknown;
    Sample sample;
};

// Sums for one level and booster. Only `worth` is a sum of money, hence the wider type; the others
// count maps.
struct Tally {
    int maps = 0;
    int shipped = 0;
    int shortOfGoal = 0;
    int lessThanWithout = 0;
    int unrecorded = 0;
    long long worth = 0;
};

// Takes two passes: the worths without a booster are gathered first, so that the second can look
// each one up whatever the order of the jobs. `at` throws if a level and seed have no such job.
void Report(const std::vector<Job>& jobs, const GeneratedOptions& options) {
    std::map<std::pair<int, std::uint64_t>, int> without;
    for (const Job& job : jobs)
        if (job.booster == MarketBoosterTag::Unknown)
            without[{job.level, job.seed}] = job.sample.worth;
    std::map<std::pair<int, std::size_t>, Tally> tallies;
    for (const Job& job : jobs) {
        // The position in `Boosters` is the key, so the rows of a level come out in that array's
        // order, with "none" first.
        const auto index =
            static_cast<std::size_t>(std::ranges::find(Boosters, job.booster) - Boosters.begin());
        Tally& tally = tallies[{job.level, index}];
        ++tally.maps;
        tally.shipped += !job.sample.generated;
        // A map worth exactly the increase is not short: 900 against 900 adds 0, 899 adds 1.
        tally.shortOfGoal += job.sample.worth < job.sample.goalIncrease;
        tally.lessThanWithout += job.sample.worth < without.at({job.level, job.seed});
        tally.unrecorded += !job.sample.worthRecorded;
        tally.worth += job.sample.worth;
    }
    options.progress(fmt::format("{:<6} {:<9} {:>5} {:>8} {:>16} {:>18} {:>10} {:>12}", "level", "booster",
                                 "maps", "shipped", "short of goal", "below no booster", "mean worth",
                                 "unrecorded"));
    for (const auto& [key, tally] : tallies) {
        // A tally exists only once a map has been counted in it, so the divisor is at least 1. 3
        // of 200 maps give 1.5.
        const auto percent = [&tally](int count) { return 100.0 * count / tally.maps; };
        const MarketBoosterTag booster = Boosters[key.second];
        // The mean is a whole-number division: 1999 over 2 maps prints 999.
        options.progress(
            fmt::format("{:<6} {:<9} {:>5} {:>8} {:>8} {:>5.1f} % {:>10} {:>5.1f} % {:>10} {:>12}", key.first,
                        booster == MarketBoosterTag::Unknown ? "none" : NameOf(booster), tally.maps,
                        tally.shipped, tally.shortOfGoal, percent(tally.shortOfGoal), tally.lessThanWithout,
                        percent(tally.lessThanWithout), tally.worth / tally.maps, tally.unrecorded));
    }
}

} // namespace

void MeasureGenerated(const GeneratedOptions& options) {
    if (options.levels.empty())
        throw std::invalid_argument("--level: expected at least one");
    RequireOption(options.seeds >= 1, "--seeds", options.seeds, "at least 1");
    RequireOption(options.jobs >= 1, "--jobs", options.jobs, "at least 1");
    // All levels are checked before any game opens, so one bad level refuses the whole run.
    for (const int level : options.levels)
        RequireOption(level > GameConfigs::LvMax, "--level", level, "one above 10");
    // The defaults make 3 levels x 200 seeds x 8 entries of `Boosters` = 4800 games. The "none"
    // entry gives `Report` its baseline for each level and seed.
    std::vector<Job> jobs;
    for (const int level : options.levels)
        for (int seed = 1; seed <= options.seeds; ++seed)
            for (const MarketBoosterTag booster : Boosters)
                jobs.push_back({level, static_cast<std::uint64_t>(seed), booster, {}});
    // The order of the four numbers must match the `sscanf` in `read`; the flags are written as 0
    // or 1.
    const auto measure = [&jobs](std::size_t index) {
        const Sample sample = Measure(jobs[index].level, jobs[index].seed, jobs[index].booster);
        return fmt::format("{} {} {} {}", sample.worth, sample.goalIncrease, int{sample.generated},
                           int{sample.worthRecorded});
    };
    std::size_t done = 0;
    // Stores by index, so results may arrive in any order. A line that does not start with four
    // numbers ends the run with an exception that quotes it.
    const auto read = [&](std::size_t index, const std::string& line) {
        Sample& sample = jobs[index].sample;
        int generated = 0;
        int recorded = 0;
        if (std::sscanf(line.c_str(), "%d %d %d %d", &sample.worth, &sample.goalIncrease, &generated,
                        &recorded) != 4)
            throw std::runtime_error("A measurement failed: " + line);
        sample.generated = generated != 0;
        sample.worthRecorded = recorded != 0;
        if (++done % 100 == 0)
            options.progress(fmt::format("[{}/{}]", done, jobs.size()));
    };
    RunInProcesses(jobs.size(), options.jobs, measure, read);
    Report(jobs, options);
}

} // namespace levelmaker
