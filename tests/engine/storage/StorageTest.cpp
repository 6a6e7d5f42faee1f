#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

#include "support/EngineTest.h"

#include <cerrno>
#include <sys/stat.h>

namespace engine {
namespace {

using StorageTest = support::EngineTest;

TEST_F(StorageTest, AFailedStepLeavesTheOldFileAndNothingElse) {
    const auto path = DataDir() / "file";
    ReplaceFile(path, "old");
    for (const FileStep failing :
         {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
        Singleton<DiskFaults>().errorAt = [failing](FileStep step, auto&) {
            return step == failing ? ENOSPC : 0;
        };
        EXPECT_THROW(ReplaceFile(path, "new"), std::system_error);
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir()), {}), 1);
    }
}

TEST_F(StorageTest, ALinkPlantedAtTheTemporaryNameIsReplacedNotFollowed) {
    const support::TemporaryFolder outside;
    ReplaceFile(outside.Path() / "target", "theirs");
    std::filesystem::create_symlink(outside.Path() / "target", DataDir() / "file.tmp");
    std::filesystem::create_symlink(outside.Path() / "absent", DataDir() / "other.tmp");
    for (const char* name : {"file", "other"}) {
        ReplaceFile(DataDir() / name, "ours");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(DataDir() / name)));
        EXPECT_EQ(ReadFile(DataDir() / name), "ours");
    }
    EXPECT_EQ(ReadFile(outside.Path() / "target"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside.Path() / "absent")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir()), {}), 2);
}

TEST_F(StorageTest, ReadingRefusesPipesFoldersAndTooMuch) {
    ReplaceFile(DataDir() / "file", "12345");
    ASSERT_EQ(mkfifo((DataDir() / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(DataDir() / "none"), std::nullopt);
    EXPECT_THROW(ReadFile(DataDir() / "file", 4), std::system_error);
    EXPECT_THROW(ReadFile(DataDir() / "pipe"), std::system_error);
    EXPECT_THROW(ReadFile(DataDir()), std::system_error);
}

TEST_F(StorageTest, APreferenceSurvivesAKillAfterItsFrame) {
    Preferences::Current().SetString("key", "Tiếng Việt");
    RunFrames();
    KillAndRestart();
    EXPECT_EQ(Preferences::Current().GetString("key"), "Tiếng Việt");
}

TEST_F(StorageTest, BrokenTextInOnePreferenceDoesNotStopTheOthersBeingSaved) {
    Preferences::Current().SetString("broken", "\xE1\xBB");
    Preferences::Current().SetString("key", "kept");
    RunFrames();
    KillAndRestart();
    EXPECT_EQ(Preferences::Current().GetString("key"), "kept");
    EXPECT_FALSE(Logged("cannot be written"));
}

TEST_F(StorageTest, EachDamagedPreferenceFileIsKeptAside) {
    for (const char* damaged : {"{\"key\": ", "{\"key\": 3}"}) {
        ReplaceFile(DataDir() / "preferences.json", damaged);
        Restart();
        EXPECT_EQ(Preferences::Current().GetString("key"), "");
    }
    EXPECT_EQ(ReadFile(DataDir() / "preferences.json.damaged"), "{\"key\": ");
    EXPECT_EQ(ReadFile(DataDir() / "preferences.json.damaged-2"), "{\"key\": 3}");
}

} // namespace
} // namespace engine
