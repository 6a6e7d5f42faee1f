/*
 * Runs the batch generator inside an open level and looks at the draft files it writes. Each test
 * batch is a fresh template instance with its own first number and amount, and the working
 * directory points to a temporary folder meanwhile. The game's design tables are compared before
 * and after, because the generator must not alter them.
 */
#include "Game/GamePlay/Generator/GenerateLevelHandle.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/IDesignManager.h"
#include "content/level/Templates.h"
#include "support/game/LevelTest.h"

namespace Game {
namespace {

/// The level makers' batch generator over a level that lasts, in a project folder of the test's own.
class BatchGeneratorTest : public support::LevelTest {
protected:
    void SetUp() override {
        Open({Spare()});
        // The level's time is raised far beyond the seconds waited below, so the level cannot run
        // out during a batch.
        CurrentRun().time = 1e6f;
        std::filesystem::current_path(project.Path());
    }

    // The old directory is restored before the members are destroyed, so the temporary folder is
    // no longer the current one when it is removed.
    void TearDown() override { std::filesystem::current_path(workingDirectory); }

    GenerateLevelHandle& Batch(int from, int amount) {
        GenerateLevelHandle& batch =
            *Instantiate(content::BatchGeneratorTemplate(), Scenes::Root()).Get<GenerateLevelHandle>();
        batch.fromLevelId = from;
        batch.levelDesign = 12;
        batch.amount = amount;
        return batch;
    }

    static std::set<std::string> Drafts() {
        std::set<std::string> names;
        // With the error code, a draft folder that does not exist yet gives an empty set instead
        // of an exception.
        std::error_code error;
        for (const auto& file :
             std::filesystem::directory_iterator(GenerateLevelHandle::DraftFolder(12), error))
            names.insert(file.path().filename().string());
        return names;
    }

    // Initialized when the fixture is built, before SetUp changes the directory.
    const std::filesystem::path workingDirectory = std::filesystem::current_path();
    support::TemporaryFolder project;
};

TEST_F(BatchGeneratorTest, SavesOneNumberedMapAfterAnotherOnTablesOfItsOwn) {
    std::vector<ItemGenerate>& gameRows = *Resolve<IDesignManager>().GetGoodItemDesign(12);
    // The thresholds are copied by value because gameRows refers to the live table and would show
    // any change on both sides of the comparison.
    const std::vector<float> thresholds = [&] {
        std::vector<float> mins;
        for (const ItemGenerate& row : gameRows)
            mins.push_back(row.Min);
        return mins;
    }();

    GenerateLevelHandle& batch = Batch(4, 3);
    batch.Gen();
    // The first map is saved at once and the next ones follow after a pause, so a short wait finds
    // one file. Numbers run from 4 for three maps: 4, 5 and 6.
    Drive().Wait(0.1);
    EXPECT_THAT(Drafts(), testing::ElementsAre("levelRandom.4.json"));
    Drive().Wait(3);
    EXPECT_THAT(Drafts(),
                testing::ElementsAre("levelRandom.4.json", "levelRandom.5.json", "levelRandom.6.json"));
    EXPECT_TRUE(batch.Object().GetAllInChildren<ItemBase>().empty()) << "each map is cleared after its show";
    for (std::size_t row = 0; row < gameRows.size(); ++row)
        EXPECT_EQ(gameRows[row].Min, thresholds[row]) << "the game's rows do not ramp";

    GenerateLevelHandle& stopped = Batch(7, 5);
    stopped.Gen();
    stopped.Stop();
    Drive().Wait(5);
    // Three drafts remain from the first batch, and the stopped one adds number 7, which was
    // already made when Stop was called.
    EXPECT_EQ(Drafts().size(), 4u) << "a stop ends the batch after the map on show";
}

} // namespace
} // namespace Game
