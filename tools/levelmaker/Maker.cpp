#include "levelmaker/Maker.h"

#include "Game/Configs/Names.h"
#include "Game/GamePlay/Generator/GenerateLevelHandle.h"
#include "Game/Manager/DesignManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "content/level/Templates.h"
#include "engine/Scene.h"

namespace levelmaker {
namespace {

using namespace Game;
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

void GenerateDrafts(const MakeOptions& options) {
    LayoutGame game(Stage(), {.level = 1, .seed = options.seed});
    game.OpenLevel();
    // The stage must outlast the batch.
    ServiceLocator::Instance().Resolve<IDatabaseManager>().LevelData().time = 1e6f;
    GameObject& root = Instantiate(content::BatchGeneratorTemplate(), Scenes::Root());
    GenerateLevelHandle& batch = *root.Get<GenerateLevelHandle>();
    batch.fromLevelId = options.from;
    batch.levelDesign = options.level;
    batch.amount = options.amount;
    batch.Initialize();
    const Task<> run = batch.GenLevelYield(options.level);
    int saved = 0;
    while (!run.IsDone()) {
        game.Drive().RunFrames();
        const fs::path draft =
            GenerateLevelHandle::DraftFolder(options.level) /
            (GenerateLevelHandle::LevelName(options.level, options.from + saved) + ".json");
        if (saved < options.amount && fs::exists(draft) && options.progress)
            options.progress(
                fmt::format("[{}/{}] drew {}", ++saved, options.amount, draft.filename().string()));
    }
    if (!run.HasSucceeded())
        throw std::runtime_error("The batch generator failed");
}

} // namespace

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
    const InProject inProject(options.project);
    const fs::path folder = GenerateLevelHandle::DraftFolder(options.level);
    std::error_code error;
    const std::set<fs::path> drafts(fs::directory_iterator(folder, error), {});
    int done = 0;
    for (const fs::path& draft : drafts) {
        if (draft.extension() != ".json")
            continue;
        const ItemDataLevel layout = ReadLayout(draft);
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
    {
        const InProject inProject(options.project);
        GenerateDrafts(options);
    }
    RateDrafts(options);
}

} // namespace levelmaker
