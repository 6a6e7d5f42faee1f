#include "SavedGameTest.h"
#include "engine/storage/Files.h"
#include "support/Gate.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The saves as the window makes them, where the main loop does not wait for the disk.
class WritingTest : public SavedGameTest {
protected:
    WritingTest() {
        fs::copy(support::TestData("saves/veteran"), dataDir.Path(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        awaitDisk = false;
        KillAndRestart();
    }

    fs::path File(const std::string& name) const { return dataDir.Path() / name; }

    /// Holds the writer's thread at the sync of the first file of that name from now on, and notes the
    /// order of the files renamed into place. The hook shares what it uses, so that a failed check does
    /// not leave the writer with dangling references.
    void HoldSyncOf(const std::string& name, int error = 0) {
        Singleton<DiskFaults>().errorAt = [gate = gate, renamed = renamed, name, error,
                                           held = std::make_shared<bool>()](FileStep step,
                                                                            const fs::path& path) {
            if (step == FileStep::Rename)
                renamed->push_back(path.filename());
            if (step != FileStep::Sync || path.filename() != name + ".tmp" || std::exchange(*held, true))
                return 0;
            gate->Wait();
            return error;
        };
    }

    /// Runs frames in real time, as the window does, until the disk has caught up.
    void RunUntilWritten() {
        for (int frame = 0; frame < 5000 && Running().store.IsWriting(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(Running().store.IsWriting());
    }

    static constexpr int VeteransGold = 3458;
    std::shared_ptr<support::Gate> gate = std::make_shared<support::Gate>();
    std::shared_ptr<std::vector<std::string>> renamed = std::make_shared<std::vector<std::string>>();
};

TEST_F(WritingTest, AClaimGoesOnWhileTheDiskSyncsAndOnlyTheChangedFilesFollowInOrder) {
    // The records as this build writes them: the saved game's files come from another writer.
    Running().database.SaveNow();
    Restart();
    HoldSyncOf("kDBM-pddata.bin");
    Running().rewards.Claim(DailyReward::GoldMember);
    ASSERT_TRUE(gate->AwaitReached());
    RunFrames(60);
    gate->Open();
    Restart();

    EXPECT_FALSE(gate->TimedOut()) << "the claim waited for the sync";
    EXPECT_EQ(*renamed, (std::vector<std::string>{"kDBM-pddata.bin", "kDTMdata.bin"}));
    EXPECT_EQ(Profile().gold, VeteransGold + 130);
    EXPECT_FALSE(Running().rewards.Claimable(DailyReward::GoldMember));
}

TEST_F(WritingTest, AFailureThatComesBackAfterTheClaimHoldsBackTheCountdownUntilItIsMadeUpFor) {
    const auto countdowns = ReadFile(File("kDTMdata.bin"));
    HoldSyncOf("kDBM-pddata.bin", ENOSPC);
    Running().rewards.Claim(DailyReward::GoldMember);
    ASSERT_TRUE(gate->AwaitReached());
    gate->Open();
    for (int frame = 0; frame < 5000 && !Logged("Cannot save"); ++frame) {
        RunFrames();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(Logged("Cannot save"));
    EXPECT_EQ(ReadFile(File("kDTMdata.bin")), countdowns);

    RunSeconds(2.1);
    RunUntilWritten();
    KillAndRestart();
    EXPECT_EQ(Profile().gold, VeteransGold + 130);
    EXPECT_FALSE(Running().rewards.Claimable(DailyReward::GoldMember));
}

TEST_F(WritingTest, PausingHandsTheRecordsOverAndQuittingWaitsUntilTheyAreOnTheDisk) {
    HoldSyncOf("kDBM-pddata.bin");
    Running().inventory.AddToken(InventoryToken::Gold, 1);
    ++CurrentRun().levelIndex;
    Engine::Current().SetPaused(true);
    ASSERT_TRUE(gate->AwaitReached());
    std::jthread opener([gate = gate] {
        std::this_thread::sleep_for(100ms);
        gate->Open();
    });
    Engine::Current().Quit();
    // Destroying the engine now drops whatever is still waiting, as a kill would.
    KillAndRestart();

    EXPECT_FALSE(gate->TimedOut()) << "the pause waited for the sync";
    EXPECT_EQ(Profile().gold, VeteransGold + 1);
    EXPECT_EQ(CurrentRun().levelIndex, 8);
}

TEST_F(WritingTest, AKillWhileAWriteIsUnderWayOffTheLoopLeavesTheOldFileOrTheNew) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // The game: the countdown's sync never ends, while the main loop runs on and says so.
        std::atomic<bool> syncing = false;
        Singleton<DiskFaults>().errorAt = [&](FileStep step, const fs::path& path) {
            if (step == FileStep::Sync && path.filename() == "kDTMdata.bin.tmp") {
                syncing = true;
                pause();
            }
            return 0;
        };
        Running().rewards.Claim(DailyReward::GoldMember);
        for (int frames = 0;; std::this_thread::sleep_for(1ms)) {
            RunFrames();
            if (syncing && ++frames == 60 && write(channel[1], "f", 1) != 1)
                _exit(1);
        }
    }
    close(channel[1]);
    pollfd ready{.fd = channel[0], .events = POLLIN};
    char said = 0;
    const bool ranOn = poll(&ready, 1, 10'000) == 1 && read(channel[0], &said, 1) == 1;
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(channel[0]);
    ASSERT_TRUE(ranOn) << "the main loop stopped while the countdown was synced";

    KillAndRestart();
    EXPECT_EQ(Profile().gold, VeteransGold + 130);
    EXPECT_TRUE(Running().rewards.Claimable(DailyReward::GoldMember));
    EXPECT_FALSE(Logged("Cannot read"));
}

} // namespace
} // namespace Game
