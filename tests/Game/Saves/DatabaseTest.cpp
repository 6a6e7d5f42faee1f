/*
 * Drives the saved game through a disk that fails or a process that dies at a chosen step, then
 * restarts and looks at what was kept. `FailSteps` numbers the file steps through the `DiskFaults`
 * hook, and `Running()` builds the services, loading the files, at its first use after a restart.
 * Files must therefore be laid out before that first use. `KillAndRestart` stands for sudden
 * death, `Restart` for an orderly end that may still write.
 */
#include "Game/Helper/MonoCallbacks.h"
#include "SavedGameTest.h"
#include "engine/Scene.h"
#include "engine/storage/Files.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AnyOf;

class DatabaseTest : public SavedGameTest {
protected:
    // Replaces files of the same name and leaves others in place. Services already running do not
    // notice, so call it before `Running()`.
    void UseVeteransFolder() {
        fs::copy(support::TestData("saves/veteran"), dataDir.Path(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }

    fs::path File(const std::string& name) const { return dataDir.Path() / name; }

    /// Counts the steps of all writes from now on, and fails those from `first` to `last`.
    void FailSteps(int first, int last = INT_MAX) {
        steps = 0;
        // The hook numbers steps from 0 and fails an inclusive range: (3, 3) fails the fourth step
        // alone, while the default `last` lets nothing through from `first` on, as after a kill.
        Singleton<DiskFaults>().errorAt = [=, this](FileStep, const fs::path&) {
            const int step = steps++;
            return step >= first && step <= last ? ENOSPC : 0;
        };
    }

    static void MendDisk() { Singleton<DiskFaults>().errorAt = nullptr; }

    static constexpr int VeteransGold = 3458;
    /// The three records and the countdowns, in six steps each.
    static constexpr int StepsOfAClaim = 4 * 6;
    int steps = 0;
};

TEST_F(DatabaseTest, ManySavesMakeOneWriteAtTheNextTick) {
    int writes = 0;
    Running().database.AddObserver({[&] { ++writes; }});
    for (int i = 0; i < 50; ++i)
        Running().inventory.AddToken(InventoryToken::Gold, 1);
    // Just short of the tick nothing may be on disk; the longer run after it shows that the 50
    // requests share one write.
    RunSeconds(1.9);
    EXPECT_TRUE(fs::is_empty(dataDir.Path()));
    RunSeconds(5);
    EXPECT_EQ(writes, 1);

    KillAndRestart();
    EXPECT_EQ(Profile().gold, 50);
}

TEST_F(DatabaseTest, PausingOrQuittingWritesEvenWhatAPauseHandlerChangesWithoutAskingForASave) {
    // The second round starts from the files of the first, so the sums grow: gold 1 then 2, level
    // 2 then 3, counted from a fresh run's level 1.
    for (const bool quit : {false, true}) {
        KillAndRestart();
        Running().inventory.AddToken(InventoryToken::Gold, 1);
        // Changes the run without asking for a save, so the write has to come after the pause
        // handlers have run.
        Scenes::CreateObject("Level").Add<MonoPause>().SetCallback([](bool) { ++CurrentRun().levelIndex; });
        quit ? Engine::Current().Quit() : Engine::Current().SetPaused(true);
        KillAndRestart();
        EXPECT_EQ(Profile().gold, quit ? 2 : 1) << quit;
        EXPECT_EQ(CurrentRun().levelIndex, quit ? 3 : 2) << quit;
    }
}

TEST_F(DatabaseTest, NothingIsWrittenBeforeTheFilesHaveBeenRead) {
    UseVeteransFolder();
    {
        GameDataManager store;
        DefaultGeneralEvents events;
        // `Load` is deliberately not called. A save that went through now would put default
        // records over the veteran's.
        DefaultDatabaseManager database(store, events);
        database.Save();
        RunSeconds(3);
        Engine::Current().Quit();
    }
    Restart();
    EXPECT_EQ(Profile().gold, VeteransGold);
}

TEST_F(DatabaseTest, ADamagedFileIsKeptAsideAndTheOthersLoad) {
    UseVeteransFolder();
    LevelPlayData impossible;
    // The bytes decode well but the value is refused, whereas the rubbish below is no record at
    // all. Both must end up set aside.
    impossible.levelIndex = 0;
    ReplaceFile(File("kDBM-lvdata.bin"), ToBinary(impossible));
    ReplaceFile(File("kDTMdata.bin"), "rubbish");

    EXPECT_EQ(Profile().gold, VeteransGold);
    EXPECT_EQ(CurrentRun(), LevelPlayData());
    EXPECT_TRUE(Logged("levelIndex cannot be 0"));
    Running().rewards.Claim(DailyReward::GoldMember);
    EXPECT_EQ(ReadFile(File("kDBM-lvdata.bin.damaged")), ToBinary(impossible));
    EXPECT_EQ(ReadFile(File("kDTMdata.bin.damaged")), "rubbish");
}

TEST_F(DatabaseTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    ReplaceFile(File("kDBM-pddata.bin"), "rubbish");
    // Step 0 alone fails, the one that would move the damaged file away. The write must then hold
    // back, or the only copy of the old bytes would be lost.
    FailSteps(0, 0);
    Running().inventory.AddToken(InventoryToken::Gold, 7);
    ASSERT_EQ(ReadFile(File("kDBM-pddata.bin")), "rubbish");

    Restart();
    EXPECT_EQ(Profile().gold, 7);
    EXPECT_EQ(ReadFile(File("kDBM-pddata.bin.damaged")), "rubbish");
}

TEST_F(DatabaseTest, StrayValuesAreMendedWithoutLosingTheRecord) {
    Profile() = {
        .session = INT_MAX, .gold = -5, .ruby = 9, .hourlyGiftIndex = 99, .firstLoginEpoch = INT64_MIN};
    CurrentRun().pauseTime = true;
    // Keeps the gift ladder from renewing. With the countdown run out, the index would read 0 and
    // hide that 99 was brought down to 6.
    Running().countdowns.SetCountdownFromNow("HourlyGift", 1h);
    Restart();

    EXPECT_EQ(Profile().ruby, 9);
    EXPECT_EQ(Profile().gold, 0);
    EXPECT_LT(Profile().session, INT_MAX);
    EXPECT_EQ(Profile().firstLoginEpoch, 0);
    EXPECT_EQ(Running().rewards.GetHourlyGiftIndex(), 6);
    EXPECT_FALSE(CurrentRun().pauseTime);
}

TEST_F(DatabaseTest, AKillAtAnyStepOfAClaimLosesNothingAndNeverKeepsOnlyTheCountdown) {
    // A kill stops every step from its own on; a step that fails once lets the next file go on.
    for (int killedAt = 0; killedAt <= 2 * StepsOfAClaim + 1; ++killedAt) {
        // Rounds 0 to 24 kill at that step; 25 to 49 map to the same steps, each failing once.
        // Step 24 lies past the last of the 24, so nothing goes wrong there.
        const int step = killedAt % (StepsOfAClaim + 1);
        const bool killed = killedAt <= StepsOfAClaim;
        SCOPED_TRACE(fmt::format("step {}, {}", step, killed ? "killed" : "failing once"));
        KillAndRestart();
        UseVeteransFolder();
        FailSteps(step, killed ? INT_MAX : step);
        Running().rewards.Claim(DailyReward::GoldMember);
        KillAndRestart();

        const bool claimable = Running().rewards.Claimable(DailyReward::GoldMember);
        // Gold is either 3458 + 130 = 3588 or still 3458, and the old balance is accepted only
        // while the gift can be claimed again. The -1 is a value that cannot match.
        EXPECT_THAT(Profile().gold, AnyOf(VeteransGold + 130, claimable ? VeteransGold : -1));
        EXPECT_EQ(CurrentRun().levelIndex, 7);
        EXPECT_EQ(Running().database.TrackingData().trackedEvents.size(), 3u);
        // A missing countdown reads as 0 s, so any other value proves that the veteran's entry
        // survived.
        EXPECT_NE(Running().countdowns.GetCountDownTimeLeft("OfferPack1"), 0s);
    }
    // Checks the constant itself: if a claim took more steps, the loop would leave some untried.
    EXPECT_EQ(steps, StepsOfAClaim);
}

TEST_F(DatabaseTest, AKillBetweenTheProfileAndTheRunNeverKeepsOnlyThePayment) {
    // Holds functions and not references, because each restart rebuilds the records they read.
    struct Trade {
        void (*make)();
        int (*paidFrom)();
        int (*gained)();
    };
    // The two trades cross the records in opposite directions: the pass pays from the profile and
    // gains in the run, the dynamite the reverse. Merely writing one record before the other
    // cannot satisfy both.
    const Trade rubyPass{
        [] { --Profile().ruby, ++CurrentRun().levelIndex, CurrentRun().reviveRubyCost *= 2; },
        [] { return Profile().ruby; }, [] { return CurrentRun().levelIndex; }};
    const Trade dynamite{[] { CurrentRun().baseMoney -= 100, ++Profile().dynamite; },
                         [] { return CurrentRun().baseMoney; }, [] { return Profile().dynamite; }};
    for (const Trade& trade : {rubyPass, dynamite}) {
        for (int killedAt = 0; killedAt <= StepsOfAClaim; ++killedAt) {
            // First a kill from this step on, then a single failure at it.
            for (const int lastFailing : {INT_MAX, killedAt}) {
                KillAndRestart();
                UseVeteransFolder();
                const int balance = trade.paidFrom();
                const int goods = trade.gained();
                FailSteps(killedAt, lastFailing);
                trade.make();
                Running().database.SaveNow();
                KillAndRestart();
                // Goods without payment are tolerated, payment without goods is not. With 92
                // rubies at level 7, 91 rubies are acceptable only if the level has reached 8.
                EXPECT_TRUE(trade.paidFrom() == balance || trade.gained() > goods) << killedAt;
            }
        }
    }
}

TEST_F(DatabaseTest, WhicheverStepFailsOnceTheWriteIsMadeUpForWithinATick) {
    for (int failing = 0; failing < StepsOfAClaim; ++failing) {
        SCOPED_TRACE(failing);
        KillAndRestart();
        UseVeteransFolder();
        // Drops the lines of earlier rounds, which would otherwise satisfy the check for "Cannot
        // save".
        log.clear();
        FailSteps(failing, failing);
        Running().rewards.Claim(DailyReward::GoldMember);
        EXPECT_TRUE(Logged("Cannot save"));
        RunSeconds(2.1);

        KillAndRestart();
        EXPECT_EQ(Profile().gold, VeteransGold + 130);
        EXPECT_FALSE(Running().rewards.Claimable(DailyReward::GoldMember));
    }
}

TEST_F(DatabaseTest, AFullDiskIsLoggedOnceForAsLongAsItLastsAndItsEndToo) {
    const auto lines = [this](std::string_view part) {
        return std::ranges::count_if(
            log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    int error = ENOSPC;
    // Reads `error` by reference, so the cause can change midway. `MendDisk` takes the hook out
    // before that local goes out of scope.
    Singleton<DiskFaults>().errorAt = [&](FileStep, const fs::path&) { return error; };
    for (int save = 0; save < 20; ++save) {
        Running().inventory.AddToken(InventoryToken::Gold, 1);
        RunSeconds(1);
    }
    EXPECT_EQ(lines("Cannot save"), 1);
    EXPECT_EQ(lines("No space left on device"), 1);

    // Another cause is news.
    error = EROFS;
    // No new change is made here; the pending write is tried again by itself and meets the new
    // cause.
    RunSeconds(2.1);
    EXPECT_EQ(lines("Cannot save"), 2);
    EXPECT_EQ(lines("Read-only file system"), 1);

    MendDisk();
    RunSeconds(10);
    EXPECT_EQ(lines("The saves reach the disk again"), 1);
    KillAndRestart();
    EXPECT_EQ(Profile().gold, 20);
}

TEST_F(DatabaseTest, AFailedSettingIsWrittenAtQuittingUnlessANewerOneWas) {
    IDataManager& store = Running().store;
    FailSteps(0);
    EXPECT_FALSE(store.Set("kAAM", SoundData{.av = 0}));
    EXPECT_FALSE(store.Set("kLLM", LanguageData{0}));
    MendDisk();
    // The failed 0 for this key is now out of date. Writing it at quitting would undo the newer 1,
    // while the failed `kAAM` still has to be written.
    EXPECT_TRUE(store.Set("kLLM", LanguageData{1}));

    Restart();
    EXPECT_EQ(Running().store.Get("kAAM", SoundData()).av, 0);
    EXPECT_EQ(Running().store.Get("kLLM", LanguageData()).code, 1);
}

TEST_F(DatabaseTest, CheatModeLastsUntilTheRestart) {
    Running().events.Dispatch(EventId::UpdateUI);
    EXPECT_FALSE(Running().database.CheatModeEnabled());
    Running().events.Dispatch(EventId::EnableCheatMode);
    // An unrelated event after the switch must not turn the mode off again.
    Running().events.Dispatch(EventId::UpdateUI);
    EXPECT_TRUE(Running().database.CheatModeEnabled());
    Restart();
    EXPECT_FALSE(Running().database.CheatModeEnabled());
}

TEST_F(DatabaseTest, TheEditorsStoreKeepsJsonAndTakesABlankFileForNone) {
    EditorDataManager store;
    store.Set("kLLM", LanguageData{1});
    EXPECT_EQ(ReadFile(File("kLLMdata.json")), R"({"code":1})");
    EXPECT_EQ(store.Get("kLLM", LanguageData()).code, 1);

    // Blank text counts as no file: the fallback 5 comes back, and nothing is logged as
    // unreadable.
    ReplaceFile(File("kLLMdata.json"), " \n");
    EXPECT_EQ(store.Get("kLLM", LanguageData{5}).code, 5);
    EXPECT_FALSE(Logged("Cannot read"));
}

} // namespace
} // namespace Game
