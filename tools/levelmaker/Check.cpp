/*
 * Plays every layout with a planner and a bot and reports how often each reaches the goal. `Check`
 * reads the layouts, makes a list of jobs, lets processes play them, and then sums up the results
 * by layout and by level. Jobs and outcomes refer to layouts by index, so the list of layouts must
 * not be reordered in between. The answer depends on the planner alone: it must reach the goal in
 * every layout at every size, with at least one of its variants.
 */
#include "levelmaker/Check.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "levelmaker/Play.h"
#include "levelmaker/Processes.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace levelmaker {
namespace {

namespace fs = std::filesystem;
using Game::ItemDataLevel;

struct Layout {
    int level = 0;
    // The file's name without its extension, used in the report and in errors.
    std::string key;
    ItemDataLevel data;
};

struct Job {
    // An index into the layouts.
    std::size_t layout = 0;
    PlayOptions play;
    PlayResult result;
};

/// A level's folder may be missing, but not all of those asked for.
std::vector<Layout> ReadLayouts(const CheckOptions& options) {
    RequirePath("--levels", options.levels, PathKind::Folder);
    std::vector<Layout> layouts;
    // The number after `LvMax` stands for the Random folder.
    for (int level = Game::GameConfigs::LvMin; level <= Game::GameConfigs::LvMax + 1; ++level) {
        if (options.only && *options.only != level)
            continue;
        std::error_code error;
        const fs::path folder = options.levels / Game::Names::GetFolderLevel(level);
        // On an error the iterator equals the end and the set stays empty. The set also sorts the
        // files, as a directory has no fixed order, so jobs and report keep theirs from run to
        // run.
        const std::set<fs::path> files(fs::directory_iterator(folder, error), {});
        // A missing folder is passed over, but one that cannot be read must not pass for empty.
        if (error && error != std::errc::no_such_file_or_directory)
            throw std::runtime_error(fmt::format("{}: {}", folder.string(), error.message()));
        for (const fs::path& file : files)
            if (file.extension() == ".json")
                layouts.push_back({level, file.stem().string(), ReadLayout(file)});
    }
    if (layouts.empty())
        throw std::invalid_argument(fmt::format(
            "--levels {}: holds no layouts in {}", options.levels.string(),
            options.only ? Game::Names::GetFolderLevel(*options.only) : "Lv1 ... Lv10 or Random"));
    return layouts;
}

/// Each play in a process of its own.
void RunAll(std::vector<Job>& jobs, const std::vector<Layout>& layouts, int parallel) {
    // The result has to cross from one process to another, so it goes as a line of text, which
    // `read` takes apart in the same order. Change both together.
    const auto play = [&](std::size_t index) {
        try {
            const PlayResult result = Play(layouts[jobs[index].layout].data, jobs[index].play);
            // -1 stands for a goal that was not reached.
            return fmt::format("{} {} {} {} {}", result.collected, result.goalIncrease, result.rating,
                               result.goldValue, result.secondsToGoal.value_or(-1));
        } catch (const std::exception& error) {
            // Names the layout, as the error alone would not say which of the many plays it came
            // from.
            throw std::runtime_error(layouts[jobs[index].layout].key + ": " + error.what());
        }
    };
    const auto read = [&](std::size_t index, const std::string& line) {
        PlayResult& result = jobs[index].result;
        float seconds = -1;
        // "650 40 3 120 -1" gives 650 collected, a goal increase of 40, rating 3, gold value 120
        // and no time to the goal. Fewer than five numbers mean that the play failed.
        if (std::sscanf(line.c_str(), "%d %d %d %d %f", &result.collected, &result.goalIncrease,
                        &result.rating, &result.goldValue, &seconds) != 5)
            throw std::runtime_error("A play of " + layouts[jobs[index].layout].key + " failed");
        if (seconds >= 0)
            result.secondsToGoal = seconds;
    };
    RunInProcesses(jobs.size(), parallel, play, read);
}

struct Tally {
    int layouts = 0;
    // Counts pairs of layout and size, not variants: 10 layouts at 2 sizes make 20.
    int searched = 0;
    int searchReached = 0;
    float slowestSearch = 0;
    int plays = 0;
    int botReached = 0;
};

/// The search's best over its variants at each size, and the bot's plays.
struct Outcome {
    // Keyed by a size such as "600x960". An entry without a time was searched, but no variant
    // reached the goal.
    std::map<std::string, std::optional<float>> searchBySize;
    // The most that any search of this layout collected, at whatever size.
    int bestShort = 0;
    int botReached = 0;
    int plays = 0;
    int goalIncrease = 0;
};

std::vector<Outcome> Outcomes(const std::vector<Job>& jobs, std::size_t count) {
    std::vector<Outcome> outcomes(count);
    for (const Job& job : jobs) {
        Outcome& outcome = outcomes[job.layout];
        // Each job overwrites it, so the value of the layout's last job stays.
        outcome.goalIncrease = job.result.goalIncrease;
        if (job.play.player == Player::Bot) {
            ++outcome.plays;
            outcome.botReached += job.result.ReachedGoal();
            continue;
        }
        // Taking the reference creates the entry even if the goal was missed, so that the size
        // still counts as searched.
        std::optional<float>& best =
            outcome.searchBySize[fmt::format("{}x{}", job.play.width, job.play.height)];
        // Keeps the fastest variant: times of 41.5, none and 38.2 leave 38.2.
        if (job.result.secondsToGoal && (!best || *job.result.secondsToGoal < *best))
            best = job.result.secondsToGoal;
        outcome.bestShort = std::max(outcome.bestShort, job.result.collected);
    }
    return outcomes;
}

} // namespace

bool Check(const CheckOptions& options) {
    // Options are checked before any file is read or process started.
    RequireOption(options.plays >= 1, "--plays", options.plays, "at least 1");
    RequireOption(options.jobs >= 1, "--jobs", options.jobs, "at least 1");
    RequireOption(options.variants >= 1, "--variants", options.variants, "at least 1");
    if (options.only)
        RequireOption(*options.only >= Game::GameConfigs::LvMin &&
                          *options.only <= Game::GameConfigs::LvMax + 1,
                      "--only", *options.only, "1 to 10, or 11 for Random");
    const std::vector<Layout> layouts = ReadLayouts(options);
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        for (const std::string& size : options.sizes) {
            const auto [width, height] = ParseSize(size);
            // The planner keeps seed 1 and differs by variant, while the bot differs by seed. With
            // 3 sizes, 4 variants and 20 plays, a layout gets 3 * 4 + 20 = 32 jobs.
            for (int variant = 0; variant < options.variants; ++variant)
                jobs.push_back({i, {layouts[i].level, 1, width, height, Player::Planner, variant}, {}});
        }
        // The bot plays at the first size only. `at` throws if no size was given.
        const auto [width, height] = ParseSize(options.sizes.at(0));
        for (int seed = 1; seed <= options.plays; ++seed)
            jobs.push_back(
                {i, {layouts[i].level, static_cast<std::uint64_t>(seed), width, height, Player::Bot, 0}, {}});
    }
    RunAll(jobs, layouts, options.jobs);
    // Must follow `RunAll`, which fills in the results that this reads.
    const std::vector<Outcome> outcomes = Outcomes(jobs, layouts.size());

    // Ordered by level, which puts Random last in the table.
    std::map<int, Tally> tallies;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        Tally& tally = tallies[layouts[i].level];
        ++tally.layouts;
        std::string line = fmt::format("{:<18} goal +{:<5}", layouts[i].key, outcome.goalIncrease);
        for (const auto& [size, seconds] : outcome.searchBySize) {
            ++tally.searched;
            tally.searchReached += seconds.has_value();
            // A size that was never solved counts as 99 seconds, so it stands out in the column of
            // the slowest.
            tally.slowestSearch = std::max(tally.slowestSearch, seconds.value_or(99));
            // The amount after "short at" is the layout's best over all sizes, so it may come from
            // another size than the one named.
            line += seconds ? fmt::format(" search {}: {:4.1f} s", size, *seconds)
                            : fmt::format(" search {}: short at {}", size, outcome.bestShort);
        }
        tally.plays += outcome.plays;
        tally.botReached += outcome.botReached;
        options.progress(line + fmt::format("  bot {}/{}", outcome.botReached, outcome.plays));
    }

    bool allReached = true;
    options.progress(fmt::format("\n{:<7} {:>7} {:>16} {:>14} {:>16}", "level", "layouts", "search reaches",
                                 "slowest (s)", "bot reaches"));
    for (const auto& [level, tally] : tallies) {
        // One unsolved size of one layout is enough for a false result; the bot's share is only
        // reported.
        allReached = allReached && tally.searchReached == tally.searched;
        options.progress(fmt::format("{:<7} {:>7} {:>10}/{:<5} {:>14.1f} {:>6}/{:<4} {:>4.0f} %",
                                     level > Game::GameConfigs::LvMax ? "Random" : std::to_string(level),
                                     tally.layouts, tally.searchReached, tally.searched, tally.slowestSearch,
                                     tally.botReached, tally.plays,
                                     tally.plays ? 100.0 * tally.botReached / tally.plays : 0.0));
    }
    return allReached;
}

} // namespace levelmaker
