#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <fstream>

#include <sys/wait.h>

namespace tools {
namespace {

using testing::HasSubstr;

class DriveProgramTest : public testing::Test {
protected:
    /// Runs the real program in the temporary folder, with `script` as its standard input.
    int Drive(std::string_view arguments, std::string_view script) {
        std::ofstream(folder.Path() / "script") << script;
        const std::string command =
            fmt::format("cd '{}' && '{}/vantrelo-drive' {} <script >out 2>err", folder.Path().string(),
                        engine::ProgramDir().string(), arguments);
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

} // namespace
} // namespace tools
