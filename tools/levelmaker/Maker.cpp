#include "levelmaker/Maker.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/Generator/GenerateLevelHandle.h"
#include "Game/Manager/DesignManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "content/level/Templates.h"
#include "engine/Scene.h"

namespace levelmaker {
namespace {

using namespace Game;
using namespace GameConfigs;
namespace fs = std::filesystem;

/// The design manager's paths are the project's own, relative to its folder.
class InProject {
public:
    explicit InProject(const fs::path& project) : _previous(fs::current_path()) {
        fs::create_directories(project);
        fs::current_path(project);
    }
    ~InProject() { fs::current_path(_previous); }
    InProject(const InProject&) = delete;
    InProject& operator=(const InProject&) = delete;

private:
    fs::path _previous;
};

/// Any layout serves as the stage: the batch generator only needs the level screen's miner.
ItemDataLevel Stage() {
    ItemDataLevel stage{.name = "levelRandom.0"};
    ItemData stone;
    stone.itemTag = "Stone";
    stone.position = {2.6f, -1.2f};
    stage.items.push_back(stone);
    return stage;
}

/// The first serial of the batch: a given one only if none of the batch's serials is taken.
int FirstSerial(const MakeOptions& options) {
    const std::set<int> taken = GenerateLevelHandle::TakenSerials(options.level);
    const long long next = taken.empty() ? 1 : *taken.rbegin() + 1LL;
    if (!options.from) {
        if (next - 1 > std::numeric_limits<int>::max() - options.amount)
            throw std::invalid_argument(
                fmt::format("--amount {}: the serials would not fit", options.amount));
        return static_cast<int>(next);
    }
    const auto clash = taken.lower_bound(*options.from);
    if (clash != taken.end() && *clash - *options.from < options.amount)
        throw std::invalid_argument(fmt::format("--from {}: {} is taken already; the next free serial is {}",
                                                *options.from,
                                                GenerateLevelHandle::LevelName(options.level, *clash), next));
    return *options.from;
}

void GenerateDrafts(const MakeOptions& options, int first) {
    // Another first serial draws other maps, so that a second batch with the same seed is no copy.
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(first - 1) * 0x9E3779B97F4A7C15;
    LayoutGame game(Stage(), {.level = 1, .seed = seed});
    game.OpenLevel();
    // The stage must outlast the batch.
    ServiceLocator::Instance().Resolve<IDatabaseManager>().LevelData().time = 1e6f;
    GameObject& root = Instantiate(content::BatchGeneratorTemplate(), Scenes::Root());
    GenerateLevelHandle& batch = *root.Get<GenerateLevelHandle>();
    batch.fromLevelId = first;
    batch.levelDesign = options.level;
    batch.amount = options.amount;
    batch.Initialize();
    const Task<> run = batch.GenLevelYield(options.level);
    int saved = 0;
    while (!run.IsDone()) {
        game.Drive().RunFrames();
        const fs::path draft = GenerateLevelHandle::DraftFolder(options.level) /
                               (GenerateLevelHandle::LevelName(options.level, first + saved) + ".json");
        if (saved < options.amount && fs::exists(draft) && options.progress)
            options.progress(
                fmt::format("[{}/{}] drew {}", ++saved, options.amount, draft.filename().string()));
    }
    if (!run.HasSucceeded())
        throw std::runtime_error("The batch generator failed");
}

/// Before anything is rated, so that a refused batch leaves every file as it was.
void CheckNoneIsFiled(const std::set<fs::path>& drafts, int level) {
    for (const fs::path& draft : drafts)
        if (const auto filed = DesignManager::FiledAs(draft.stem().string(), level))
            throw std::runtime_error(fmt::format("{} is filed already, as {}: nothing was rated",
                                                 draft.filename().string(), *filed));
}

} // namespace

void CheckUsage(const MakeOptions& options) {
    RequireOption(options.level >= LvMin && options.level <= LvMax + 1, "--level", options.level,
                  "1 to 10, or 11 for the folder Random");
    RequireOption(options.plays >= 1, "--plays", options.plays, "at least 1");
    RequireOption(options.amount >= 1, "--amount", options.amount, "at least 1");
    const int from = options.from.value_or(1);
    RequireOption(from >= 1 && from - 1 <= std::numeric_limits<int>::max() - options.amount, "--from", from,
                  "at least 1, and room for the batch's serials");
}

Rating Rate(const ItemDataLevel& layout, const MakeOptions& options) {
    std::vector<int> ratings;
    int goldValue = 0;
    for (int play = 0; play < options.plays; ++play) {
        const PlayResult result =
            Play(layout, {.level = options.level, .seed = options.seed + static_cast<std::uint64_t>(play)});
        ratings.push_back(result.rating);
        goldValue = result.goldValue;
    }
    std::ranges::sort(ratings);
    return {ratings[ratings.size() / 2], goldValue};
}

void RateDrafts(const MakeOptions& options) {
    CheckUsage(options);
    RequirePath("--project", options.project, PathKind::Folder);
    const fs::path folder = options.project / GenerateLevelHandle::DraftFolder(options.level);
    RequirePath("--project", folder, PathKind::Folder);
    std::set<fs::path> drafts(fs::directory_iterator(folder), {});
    std::erase_if(drafts, [](const fs::path& draft) { return draft.extension() != ".json"; });
    // Every draft is read before any is rated, so that a bad one leaves every file as it was.
    std::map<fs::path, ItemDataLevel> layouts;
    for (const fs::path& draft : drafts)
        layouts.emplace(draft, ReadLayout(draft));
    const InProject inProject(options.project);
    CheckNoneIsFiled(drafts, options.level);
    int done = 0;
    for (const auto& [draft, layout] : layouts) {
        const Rating rating = Rate(layout, options);
        {
            // The design manager lives in a game's engine, which need not run a frame for this.
            const LayoutGame host(Stage(), {});
            DesignManager().RateAndSave(rating.rating, rating.goldValue, draft.stem().string(),
                                        options.level);
        }
        if (options.progress)
            options.progress(fmt::format("[{}/{}] {}: rated {}, worth {}", ++done, drafts.size(),
                                         draft.stem().string(), rating.rating, rating.goldValue));
    }
}

void Make(const MakeOptions& options) {
    CheckUsage(options);
    RequirePath("--project", options.project, PathKind::FolderToMake);
    {
        const InProject inProject(options.project);
        GenerateDrafts(options, FirstSerial(options));
    }
    RateDrafts(options);
}

} // namespace levelmaker
