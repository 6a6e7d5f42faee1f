/*
 * Exercises the file functions and the preferences built on them against failing disks, planted
 * links and pipes, oversized or damaged files and sudden ends. Most tests work in the data folder
 * of the fixture and use a second temporary folder as the outside that must stay untouched. They
 * check what the call returned or threw, and then what is left on disk, down to the number of
 * entries. The preference tests run a frame so that values are saved, then restart and read them
 * back.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

#include "support/EngineTest.h"
#include "support/PlantedPipe.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

using StorageTest = support::EngineTest;

TEST_F(StorageTest, AFailedStepLeavesTheOldFileAndNothingElse) {
    const auto path = DataDir() / "file";
    ReplaceFile(path, "old");
    for (const FileStep failing :
         {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
        // Fails one step per round, so each stage of a replacement is seen to keep the old
        // content.
        Singleton<DiskFaults>().errorAt = [failing](FileStep step, auto&) {
            return step == failing ? ENOSPC : 0;
        };
        EXPECT_THROW(ReplaceFile(path, "new"), std::system_error);
        EXPECT_EQ(ReadFile(path), "old");
        // A count of one shows that the temporary file was cleared away too.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir()), {}), 1);
    }
}

TEST_F(StorageTest, ALinkPlantedAtTheTemporaryNameIsReplacedNotFollowed) {
    const support::TemporaryFolder outside;
    ReplaceFile(outside.Path() / "target", "theirs");
    std::filesystem::create_symlink(outside.Path() / "target", DataDir() / "file.tmp");
    // A link to nothing is a case of its own: opening it for creation would make the file outside.
    std::filesystem::create_symlink(outside.Path() / "absent", DataDir() / "other.tmp");
    for (const char* name : {"file", "other"}) {
        ReplaceFile(DataDir() / name, "ours");
        // The status is taken of the entry itself, since following a link would report the target
        // as a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(DataDir() / name)));
        EXPECT_EQ(ReadFile(DataDir() / name), "ours");
    }
    EXPECT_EQ(ReadFile(outside.Path() / "target"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside.Path() / "absent")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir()), {}), 2);
}

TEST_F(StorageTest, AppendingOrWritingBelowAFolderFollowsNoLinkAndWaitsOnNoPipe) {
    namespace fs = std::filesystem;
    const support::TemporaryFolder outside;
    ReplaceFile(outside.Path() / "theirs", "theirs");
    // The last two differ for a writer. Without a reader, a pipe blocks a plain open and refuses a
    // non-blocking one; with a reader, even the non-blocking open succeeds, so the file's type has
    // to be checked.
    enum class Planted { LinkToAFile, LinkToAFolder, LinkToNothing, Pipe, PipeBeingRead };
    for (const Planted planted : {Planted::LinkToAFile, Planted::LinkToAFolder, Planted::LinkToNothing,
                                  Planted::Pipe, Planted::PipeBeingRead}) {
        SCOPED_TRACE(static_cast<int>(planted));
        std::vector<std::unique_ptr<support::PlantedPipe>> pipes;
        std::vector<int> readers;
        const auto plant = [&](const fs::path& at) {
            // Clears what the last round left. A link is removed itself, not what it points to.
            fs::remove_all(at);
            if (planted == Planted::Pipe || planted == Planted::PipeBeingRead)
                pipes.push_back(std::make_unique<support::PlantedPipe>(at));
            // Without O_NONBLOCK this open would itself wait for a writer.
            if (planted == Planted::PipeBeingRead)
                readers.push_back(open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
            if (planted == Planted::LinkToAFile)
                fs::create_symlink(outside.Path() / "theirs", at);
            if (planted == Planted::LinkToAFolder)
                fs::create_directory_symlink(outside.Path(), at);
            if (planted == Planted::LinkToNothing)
                fs::create_symlink(outside.Path() / "absent", at);
        };
        plant(DataDir() / "file");
        plant(DataDir() / "folder");
        plant(DataDir() / "kept");
        plant(DataDir() / "replaced");

        EXPECT_TRUE(IsPlanted(DataDir() / "file"));
        // Appending has to go on with the existing entry, so a planted one is refused. The same
        // goes for a planted folder on the way to a file. At the final name of a full write, the
        // planted entry is simply replaced.
        EXPECT_THROW(AppendedFile(DataDir() / "file").Append("ours"), std::system_error);
        EXPECT_THROW(WriteFileBelow(DataDir(), "folder/file", "ours"), std::system_error);
        WriteFileBelow(DataDir(), "kept", "ours");
        ReplaceFile(DataDir() / "replaced", "ours");

        for (const auto& pipe : pipes)
            EXPECT_FALSE(pipe->OutlivedPatience()) << "A pipe was waited on";
        for (const int reader : readers)
            close(reader);
        EXPECT_EQ(ReadFile(outside.Path() / "theirs"), "theirs");
        // One entry means that neither "absent" nor a "file" written through the folder link has
        // appeared outside.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), {}), 1);
        for (const char* name : {"kept", "replaced"}) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DataDir() / name)));
            EXPECT_EQ(ReadFile(DataDir() / name), "ours");
        }
    }
}

TEST_F(StorageTest, AFolderReachedThroughALinkIsWrittenBelowAndAppendedTo) {
    namespace fs = std::filesystem;
    const support::TemporaryFolder elsewhere;
    const fs::path folder = elsewhere.Path() / "data";
    // The base folder itself may be a link; only what lies below it must not be.
    fs::create_directory_symlink(DataDir(), folder);
    WriteFileBelow(folder, "a/b/file", "written");
    WriteFileBelow(folder, "a/b/file", "replaced");
    AppendedFile(folder / "journal").Append("one ");
    AppendedFile journal(folder / "journal");
    journal.Append("two three");
    // The journal now holds "one two three". Cutting to 7 bytes leaves "one two", and cutting to
    // 100 must not lengthen it.
    journal.CutTo(7);
    journal.CutTo(100);

    EXPECT_EQ(ReadFile(DataDir() / "a/b/file"), "replaced");
    EXPECT_EQ(ReadFile(DataDir() / "journal"), "one two");
    EXPECT_FALSE(IsPlanted(DataDir() / "journal") || IsPlanted(DataDir() / "a") ||
                 IsPlanted(DataDir() / "none"));
    // The path climbs above the base folder, so it is refused.
    EXPECT_THROW(WriteFileBelow(folder, "a/../../file", "out"), std::system_error);
}

TEST_F(StorageTest, ReadingRefusesPipesFoldersAndTooMuch) {
    ReplaceFile(DataDir() / "file", "12345");
    ASSERT_EQ(mkfifo((DataDir() / "pipe").c_str(), 0600), 0);
    // Only a missing file gives an empty result; the other refusals throw.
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
    // These two bytes begin a three-byte UTF-8 sequence that never ends, so the text is not valid
    // UTF-8.
    Preferences::Current().SetString("broken", "\xE1\xBB");
    Preferences::Current().SetString("key", "kept");
    RunFrames();
    KillAndRestart();
    EXPECT_EQ(Preferences::Current().GetString("key"), "kept");
    EXPECT_FALSE(Logged("cannot be written"));
}

TEST_F(StorageTest, EachDamagedPreferenceFileIsKeptAside) {
    // The first text breaks off in the middle; the second is valid JSON with a number where a
    // string belongs.
    for (const char* damaged : {"{\"key\": ", "{\"key\": 3}"}) {
        ReplaceFile(DataDir() / "preferences.json", damaged);
        Restart();
        EXPECT_EQ(Preferences::Current().GetString("key"), "");
    }
    EXPECT_EQ(ReadFile(DataDir() / "preferences.json.damaged"), "{\"key\": ");
    // The second damaged file gets a numbered name, so it does not overwrite the first.
    EXPECT_EQ(ReadFile(DataDir() / "preferences.json.damaged-2"), "{\"key\": 3}");
}

} // namespace
} // namespace engine
