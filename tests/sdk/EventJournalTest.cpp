#include "sdk/analytics/EventJournal.h"

#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/Journal.h"

namespace sdk {
namespace {

using namespace testing;
using support::JournalEvents;
namespace fs = std::filesystem;

using EventJournalTest = support::EngineTest;

TEST_F(EventJournalTest, KeepsOneTypedLineForEachEventAcrossRuns) {
    EventJournal first;
    first.Append("analytics", "a", {{"z", 7}, {"y", 0.5}, {"x", "7"}});
    EventJournal second;
    second.Append("analytics", "b", {{"text", "two\nlines \xff"}});

    EXPECT_TRUE(first.IsFirstRun());
    EXPECT_FALSE(second.IsFirstRun());
    EXPECT_THAT(JournalEvents(),
                ElementsAre(R"(a {"z":7,"y":0.5,"x":"7"})", "b {\"text\":\"two\\nlines \uFFFD\"}"));
}

TEST_F(EventJournalTest, RotatesBeforeItOutgrowsItsLimit) {
    EventJournal journal;
    for (const char* name : {"1", "2", "3", "4", "5"})
        journal.Append("analytics", name, {{"filler", std::string(400'000, 'x')}});

    EXPECT_THAT(JournalEvents(), ElementsAre(StartsWith("5 ")));
    EXPECT_THAT(fs::file_size(dataDir.Path() / "analytics.1.jsonl"), AllOf(Gt(800'000u), Le(1u << 20)));
}

TEST_F(EventJournalTest, WarnsOnceAndGoesOnWhenItCannotWrite) {
    fs::create_directory(dataDir.Path() / "analytics.jsonl");
    EventJournal journal;
    journal.Append("analytics", "lost", {});
    journal.Append("analytics", "lost", {});
    fs::remove(dataDir.Path() / "analytics.jsonl");
    journal.Append("analytics", "kept", {});

    EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot write")));
    EXPECT_THAT(JournalEvents(), ElementsAre("kept {}"));
}

TEST_F(EventJournalTest, AShortWriteOnAFullDiskIsCutOffBeforeTheNextEvent) {
    EventJournal journal;
    journal.Append("analytics", "first", {});
    {
        const support::FileSizeLimit full(fs::file_size(dataDir.Path() / "analytics.jsonl") + 20);
        journal.Append("analytics", "torn", {{"filler", std::string(100, 'x')}});
    }
    journal.Append("analytics", "next", {});

    EXPECT_THAT(JournalEvents(), ElementsAre("first {}", "next {}"));
    EXPECT_TRUE(Logged("Cannot write"));
}

} // namespace
} // namespace sdk
