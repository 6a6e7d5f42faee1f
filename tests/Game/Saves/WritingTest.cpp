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

    /// The save files in a folder, by name.
    using Disk = std::map<std::string, std::string>;

    static Disk ReadDisk(const fs::path& folder) {
        Disk disk;
        for (const auto& entry : fs::directory_iterator(folder))
            if (const std::string name = entry.path().filename(); name.ends_with("data.bin"))
                disk[name] = ReadFile(entry.path()).value();
        return disk;
    }

    /// Holds the writer's thread at the sync of the first file of that name from now on, and notes the
    /// order of the files renamed into place and what the folder held before each rename. The hook shares
    /// what it uses, so that a failed check does not leave the writer with dangling references.
    void HoldSyncOf(const std::string& name, int error = 0) {
        Singleton<DiskFaults>().errorAt =
            [gate = gate, renamed = renamed, disks = disks, folder = dataDir.Path(), name, error,
             held = std::make_shared<bool>()](FileStep step, const fs::path& path) {
                if (step == FileStep::Rename) {
                    renamed->push_back(path.filename());
                    disks->push_back(ReadDisk(folder));
                }
                if (step != FileStep::Sync || path.filename() != name + ".tmp" || std::exchange(*held, true))
                    return 0;
                gate->Wait();
                return error;
            };
    }

    /// Notes the renames and what the folder held before each, and holds nothing.
    void WatchRenames() { HoldSyncOf(""); }

    /// Runs frames in real time, as the window does, until the disk has caught up.
    void RunUntilWritten() {
        for (int frame = 0; frame < 5000 && Running().store.IsWriting(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(Running().store.IsWriting());
    }

    /// Starts the game again on each folder that a kill between two renames, or after the last, would
    /// have left, and checks it there.
    void ForEveryKill(const std::function<void()>& check) {
        std::vector<Disk> left = *disks;
        left.push_back(ReadDisk(dataDir.Path()));
        for (std::size_t kill = 0; kill < left.size(); ++kill) {
            SCOPED_TRACE(fmt::format("killed after {} of {} renames", kill, left.size() - 1));
            KillAndRestart();
            for (const auto& [name, bytes] : ReadDisk(dataDir.Path()))
                fs::remove(File(name));
            for (const auto& [name, bytes] : left[kill])
                ReplaceFile(File(name), bytes);
            check();
        }
    }

    /// What a won level changes, and its save.
    static void Win(int bars) {
        LevelPlayData& run = CurrentRun();
        ++run.levelIndex;
        Profile().highestLevel = std::max(Profile().highestLevel, run.levelIndex);
        run.baseMoney = run.TotalMoney();
        Profile().highestScore = std::max(Profile().highestScore, run.baseMoney);
        run.collectedMoney = 0;
        Running().inventory.AddToken(InventoryToken::Gold, bars);
        Running().database.SaveNow();
    }

    /// The run at the player's highest level, in the files as this build writes them.
    void PlayAtTheHighestLevel() {
        CurrentRun().levelIndex = Profile().highestLevel;
        Running().database.SaveNow();
        Restart();
    }

    static constexpr int VeteransGold = 3458;
    std::shared_ptr<std::vector<Disk>> disks = std::make_shared<std::vector<Disk>>();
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

TEST_F(WritingTest, AWinSavedWhileTheLastSaveSyncsReachesTheDiskAfterIt) {
    PlayAtTheHighestLevel();
    const int level = CurrentRun().levelIndex;
    HoldSyncOf("kDBM-pddata.bin");
    // The level's end: what it collected, and a level played.
    CurrentRun().collectedMoney += 500;
    ++Profile().totalLevelPlayed;
    Running().database.SaveNow();
    ASSERT_TRUE(gate->AwaitReached());
    Win(40);
    gate->Open();
    RunUntilWritten();

    ForEveryKill([&] {
        EXPECT_LE(CurrentRun().levelIndex, Profile().highestLevel);
        if (CurrentRun().levelIndex > level)
            EXPECT_EQ(Profile().gold, VeteransGold + 40);
    });
    EXPECT_EQ(CurrentRun().levelIndex, level + 1);
}

TEST_F(WritingTest, AGiftClaimedWhileTheLastClaimSyncsIsNeverCountedDownUnpaid) {
    const int tickets = Profile().spinTicket;
    ASSERT_TRUE(Running().rewards.Claimable(DailyReward::FreeTicket));
    HoldSyncOf("kDBM-pddata.bin");
    ASSERT_TRUE(Running().rewards.GetFreeLuckyWheelTicket());
    ASSERT_TRUE(gate->AwaitReached());
    Running().rewards.Claim(DailyReward::GoldMember);
    gate->Open();
    RunUntilWritten();

    ForEveryKill([&] {
        if (!Running().rewards.Claimable(DailyReward::GoldMember))
            EXPECT_EQ(Profile().gold, VeteransGold + 130);
        if (!Running().rewards.Claimable(DailyReward::FreeTicket))
            EXPECT_GT(Profile().spinTicket, tickets);
    });
    EXPECT_FALSE(Running().rewards.Claimable(DailyReward::GoldMember));
}

TEST_F(WritingTest, AWinSavedAfterAFailedRevivePutsItsGainsFirstWhenTheDiskTakesThemAgain) {
    PlayAtTheHighestLevel();
    const int level = CurrentRun().levelIndex;
    const int rubies = Profile().ruby;
    ASSERT_GT(rubies, 0);
    Singleton<DiskFaults>().errorAt = [](FileStep, const fs::path&) { return ENOSPC; };
    // Rubies pass the level, and the run goes first.
    --Profile().ruby;
    CurrentRun().reviveRubyCost *= 2;
    Win(30);
    for (int frame = 0; frame < 5000 && !Logged("Cannot save"); ++frame) {
        RunFrames();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(Logged("Cannot save"));
    Win(40);
    WatchRenames();
    RunSeconds(2.1);
    RunUntilWritten();

    ForEveryKill([&] {
        if (CurrentRun().levelIndex == level + 2) {
            EXPECT_EQ(Profile().gold, VeteransGold + 70);
            EXPECT_EQ(Profile().ruby, rubies - 1);
        }
    });
    EXPECT_EQ(CurrentRun().levelIndex, level + 2);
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
