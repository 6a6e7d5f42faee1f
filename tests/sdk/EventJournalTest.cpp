/*
 * Checks the journal that keeps events as lines of JSON in the data folder: what a line holds,
 * when analytics.jsonl moves to analytics.1.jsonl, and what happens when writing fails or
 * something else sits at either name. Tests append events, read the current file back through
 * JournalEvents and look at the log for warnings. A second journal on the same folder stands for a
 * later run.
 */
#include "sdk/analytics/EventJournal.h"

#include "engine/storage/Files.h"

#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/Journal.h"
#include "support/PlantedPipe.h"

namespace sdk {
namespace {

using namespace testing;
using engine::ReadFile;
using engine::ReplaceFile;
using support::JournalEvents;
namespace fs = std::filesystem;

using EventJournalTest = support::EngineTest;

TEST_F(EventJournalTest, KeepsOneTypedLineForEachEventAcrossRuns) {
    EventJournal first;
    // Parameters keep their order and type: the number 7 and the string "7" must stay different in
    // the line.
    first.Append("analytics", "a", {{"z", 7}, {"y", 0.5}, {"x", "7"}});
    EventJournal second;
    // The line break has to be escaped or the event would take two lines. The byte 0xFF is not
    // valid UTF-8 and comes back as U+FFFD.
    second.Append("analytics", "b", {{"text", "two\nlines \xff"}});

    // The first journal is asked after both have written, so its answer must not change once there
    // are events.
    EXPECT_TRUE(first.IsFirstRun());
    EXPECT_FALSE(second.IsFirstRun());
    EXPECT_THAT(JournalEvents(),
                ElementsAre(R"(a {"z":7,"y":0.5,"x":"7"})", "b {\"text\":\"two\\nlines \uFFFD\"}"));
}

TEST_F(EventJournalTest, RotatesBeforeItOutgrowsItsLimit) {
    EventJournal journal;
    // Two events of 400,000 bytes fit below 1,048,576 and a third does not. So "3" pushes out "1"
    // and "2", then "5" pushes out "3" and "4", which replace the older pair in analytics.1.jsonl.
    for (const char* name : {"1", "2", "3", "4", "5"})
        journal.Append("analytics", name, {{"filler", std::string(400'000, 'x')}});

    EXPECT_THAT(JournalEvents(), ElementsAre(StartsWith("5 ")));
    EXPECT_THAT(fs::file_size(dataDir.Path() / "analytics.1.jsonl"), AllOf(Gt(800'000u), Le(1u << 20)));
}

TEST_F(EventJournalTest, WarnsOnceAndGoesOnWhenItCannotWrite) {
    // A directory at the file's name makes opening it for writing fail, whatever rights the tests
    // run with.
    fs::create_directory(dataDir.Path() / "analytics.jsonl");
    EventJournal journal;
    journal.Append("analytics", "lost", {});
    journal.Append("analytics", "lost", {});
    fs::remove(dataDir.Path() / "analytics.jsonl");
    // After the failures the journal must try again with each event: this one is kept as soon as
    // the way is clear.
    journal.Append("analytics", "kept", {});

    EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot write")));
    EXPECT_THAT(JournalEvents(), ElementsAre("kept {}"));
}

TEST_F(EventJournalTest, AShortWriteOnAFullDiskIsCutOffBeforeTheNextEvent) {
    EventJournal journal;
    journal.Append("analytics", "first", {});
    {
        // Leaves room for 20 bytes, while the next line needs more than 100, so only a part of it
        // can reach the file.
        const support::FileSizeLimit full(fs::file_size(dataDir.Path() / "analytics.jsonl") + 20);
        journal.Append("analytics", "torn", {{"filler", std::string(100, 'x')}});
    }
    // Were the torn piece still there, this line would be joined to it and both would be
    // unreadable.
    journal.Append("analytics", "next", {});

    EXPECT_THAT(JournalEvents(), ElementsAre("first {}", "next {}"));
    EXPECT_TRUE(Logged("Cannot write"));
}

TEST_F(EventJournalTest, WhatIsPlantedAtItsNamesIsNeitherWrittenThroughNorWaitedOn) {
    const support::TemporaryFolder outside;
    ReplaceFile(outside.Path() / "theirs", "theirs");
    const std::pair<const char*, std::function<void(const fs::path&)>> plantings[] = {
        {"a link to a file outside", [&](auto& at) { fs::create_symlink(outside.Path() / "theirs", at); }},
        {"a link to a folder outside", [&](auto& at) { fs::create_directory_symlink(outside.Path(), at); }},
        {"a named pipe", {}},
    };
    for (const char* name : {"analytics.jsonl", "analytics.1.jsonl"})
        for (const auto& [planted, plant] : plantings) {
            SCOPED_TRACE(fmt::format("{} at {}", planted, name));
            // Clears away what the round before left, including a file set aside as damaged.
            // Removing a link leaves its target alone.
            for (const auto& entry : fs::directory_iterator(dataDir.Path()))
                if (entry.path().filename().string().starts_with("analytics"))
                    fs::remove(entry.path());
            const fs::path at = dataDir.Path() / name;
            std::optional<support::PlantedPipe> pipe;
            if (plant)
                plant(at);
            else
                pipe.emplace(at);
            // At the current name three small events are enough. To reach analytics.1.jsonl the
            // events must be large, so that the third one forces a move onto the planted name.
            const bool isCurrent = name == std::string_view("analytics.jsonl");
            log.clear();

            EventJournal journal;
            // The journal moves to analytics.1.jsonl once the third of these does not fit.
            for (const char* event : {"1", "2", "3"})
                journal.Append("analytics", event, {{"filler", std::string(isCurrent ? 0 : 400'000, 'x')}});

            EXPECT_FALSE(pipe && pipe->OutlivedPatience()) << "The journal waited on the pipe";
            // symlink_status looks at the name itself, so a link to a regular file does not pass.
            // The round ends here, as reading on could follow the link or wait on the pipe.
            if (!fs::is_regular_file(fs::symlink_status(at))) {
                ADD_FAILURE() << "The journal is not a file of its own";
                continue;
            }
            EXPECT_EQ(ReadFile(outside.Path() / "theirs"), "theirs");
            // Still a single entry, so nothing was created through the link to the folder.
            EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), {}), 1);
            const std::vector<std::string> kept = JournalEvents();
            EXPECT_THAT(kept, Contains(StartsWith("3 ")));
            EXPECT_EQ(kept.size(), isCurrent ? 3u : 1u);
            if (isCurrent) {
                // What sat at the current name is kept under another one with a warning, while at
                // analytics.1.jsonl it is silently replaced by the move.
                EXPECT_EQ(fs::symlink_status(at.string() + ".damaged").type(),
                          pipe ? fs::file_type::fifo : fs::file_type::symlink);
                EXPECT_THAT(log, ElementsAre(HasSubstr("set aside")));
            } else {
                EXPECT_THAT(ReadFile(at).value_or(""), StartsWith(R"({"time":)"));
                EXPECT_THAT(log, IsEmpty());
            }
        }
}

} // namespace
} // namespace sdk
