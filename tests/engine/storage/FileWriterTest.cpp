/*
 * Checks that files are written one after another on a thread of their own, and what becomes of
 * the queue when a newer copy arrives or a write fails. The tests hook into the steps of a disk
 * write to hold the writer up, record its order or make it fail. Reports gather in the fixture's
 * list, and settling the writer lets a test compare them with the files on disk.
 */
#include "engine/storage/FileWriter.h"

#include "support/EngineTest.h"
#include "support/Gate.h"

#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileWriterTest : public support::EngineTest {
protected:
    fs::path File(std::string_view name) const { return DataDir() / name; }

    std::vector<FileWriter::Done> reports;
    // Declared after the reports, so it is destroyed before the list its callback fills.
    FileWriter writer{[this](FileWriter::Done done) { reports.push_back(std::move(done)); }};
};

TEST_F(FileWriterTest, FilesFollowEachOtherOffTheMainLoopAndANewerCopyTakesOnlyTheLastPlace) {
    // Shared, so that a writer held past a failed check still finds it.
    const auto gate = std::make_shared<support::Gate>();
    const auto renamed = std::make_shared<std::vector<std::string>>();
    const auto syncing = std::make_shared<std::thread::id>();
    Singleton<DiskFaults>().errorAt = [=](FileStep step, const fs::path& path) {
        // Only the first sync finds the default thread id, so only that one waits at the gate;
        // later syncs just store their thread again.
        if (step == FileStep::Sync &&
            std::exchange(*syncing, std::this_thread::get_id()) == std::thread::id())
            gate->Wait();
        // At this step the new content is still in the temporary file, so name and content
        // together give entries such as "a1".
        if (step == FileStep::Rename)
            renamed->push_back(path.filename().string() + ReadFile(path.string() + ".tmp").value());
        return 0;
    };
    writer.Write(File("a"), "1", 1);
    // From here a1 is held in mid-write, so the following writes queue up in a known order.
    ASSERT_TRUE(gate->AwaitReached());
    writer.Write(File("b"), "1", 2);
    // b1 waits ahead of a2, so b2 must not take its place; b3 takes b2's, which nothing follows.
    writer.Write(File("a"), "2", 3);
    writer.Write(File("b"), "2", 4);
    writer.Write(File("b"), "3", 5);
    writer.Deliver();
    EXPECT_TRUE(reports.empty());
    EXPECT_NE(*syncing, std::this_thread::get_id());

    gate->Open();
    writer.Settle();
    EXPECT_FALSE(gate->TimedOut());
    EXPECT_EQ(*renamed, (std::vector<std::string>{"a1", "b1", "a2", "b3"}));
    EXPECT_EQ(ReadFile(File("a")), "2");
    EXPECT_EQ(ReadFile(File("b")), "3");
    // Five writes give four reports, since b2 was replaced while it waited.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[3].version, 5u);
    EXPECT_TRUE(reports[3].error.empty());
}

TEST_F(FileWriterTest, AFailureHoldsBackWhatFollowsUntilResumed) {
    ReplaceFile(File("b"), "old");
    Singleton<DiskFaults>().errorAt = [](FileStep step, const fs::path& path) {
        return step == FileStep::Rename && path.filename() == "a" ? ENOSPC : 0;
    };
    writer.Write(File("a"), "a1", 1);
    writer.Write(File("b"), "b1", 2);
    writer.Settle();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].error, testing::HasSubstr(File("a").string()));
    writer.Write(File("b"), "b2", 3);
    writer.Settle();
    // Neither b1 nor b2 is written or reported while the failure stands.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(ReadFile(File("b")), "old");

    Singleton<DiskFaults>().errorAt = nullptr;
    writer.Resume();
    writer.Write(File("b"), "b3", 4);
    writer.Settle();
    EXPECT_EQ(ReadFile(File("b")), "b3");
    // Resuming does not retry the write that failed.
    EXPECT_EQ(ReadFile(File("a")), std::nullopt);
}

} // namespace
} // namespace engine
