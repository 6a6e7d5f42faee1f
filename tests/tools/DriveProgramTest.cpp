#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace tools {
namespace {

using testing::HasSubstr;

class DriveProgramTest : public testing::Test {
protected:
    /// Runs the real program in the temporary folder, with `script` as its standard input.
    int Drive(std::string_view arguments, std::string_view script) {
        std::ofstream(folder.Path() / "script") << script;
        return Run("vantrelo-drive", fmt::format("{} <script", arguments));
    }

    /// Runs vantrelo-saves on a folder of the temporary one.
    int PrintSaves(std::string_view folderName) { return Run("vantrelo-saves", folderName); }

    /// Runs a program of the build in the temporary folder, into the files out and err.
    int Run(std::string_view program, std::string_view arguments) {
        const std::string command = fmt::format("cd '{}' && '{}/{}' {} >out 2>err", folder.Path().string(),
                                                engine::ProgramDir().string(), program, arguments);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Contents(const char* name) const {
        return engine::ReadFile(folder.Path() / name).value_or("");
    }

    support::TemporaryFolder folder;
};

TEST_F(DriveProgramTest, BadUsageIsStatus2) {
    for (const char* arguments :
         {"-", "--data-dir d", "--data-dir d missing", "--data-dir d .", "--data-dir script/d -",
          "--data-dir d --size 600 -", "--data-dir d --seed x -", "--data-dir d --scene Nowhere -"}) {
        EXPECT_EQ(Drive(arguments, ""), 2) << arguments;
        EXPECT_EQ(Contents("out"), "");
        EXPECT_NE(Contents("err"), "");
    }
    EXPECT_EQ(Drive("--data-dir d -", "dance"), 2);
}

TEST_F(DriveProgramTest, AFailedCommandIsStatus1AndEndsTheScript) {
    EXPECT_EQ(Drive("--data-dir d script", "\nuntil Nothing 0\ntree"), 1);
    EXPECT_THAT(Contents("err"), HasSubstr("line 2: until Nothing 0"));
    EXPECT_EQ(Contents("out"), "");
}

TEST_F(DriveProgramTest, KillKeepsWhatWasPrintedAndRunsNothingMore) {
    EXPECT_EQ(Drive("--data-dir d --size 300x700 -", "shot a.png\ntree\nkill # now\nuntil Nothing"), 0);
    EXPECT_THAT(Contents("out"), HasSubstr("Persistent\n"));
    EXPECT_EQ(Contents("a.png").substr(16, 8), std::string("\0\0\x01\x2c\0\0\x02\xbc", 8)) << "300 x 700";
}

// Quitting waits for the writes that the game did not wait for, and the records read back as it left them;
// reading them writes nothing, not even over a file that cannot be read.
TEST_F(DriveProgramTest, WritingAsTheWindowDoesLeavesRecordsThatReadBack) {
    ASSERT_EQ(Drive("--data-dir d --no-await-disk -", "until SceneGame\nwait 3"), 0) << Contents("err");
    ASSERT_EQ(PrintSaves("d"), 0) << Contents("err");
    const auto records = nlohmann::json::parse(Contents("out"));
    EXPECT_EQ(records["kDBM-pd"]["session"], 1);
    EXPECT_EQ(records["kDBM-lv"]["levelIndex"], 1);
    EXPECT_TRUE(records["kDBM-tk"]["trackedEvents"].is_array());

    std::ofstream(folder.Path() / "d/kDBM-lvdata.bin") << "not a record";
    const auto names = [&] {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "d"))
            found.insert(entry.path().filename());
        return found;
    };
    const auto before = names();
    EXPECT_EQ(PrintSaves("d"), 1);
    EXPECT_THAT(Contents("err"), HasSubstr("Cannot read"));
    EXPECT_EQ(Contents("out"), "");
    EXPECT_EQ(names(), before);
    EXPECT_EQ(Contents("d/kDBM-lvdata.bin"), "not a record");
    EXPECT_EQ(PrintSaves("missing"), 2);
}

} // namespace
} // namespace tools
