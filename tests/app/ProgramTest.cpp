/*
 * Starts the built program through the shell and checks what a user sees when it cannot start: an
 * exit status and a single line on the error stream. Run changes into the test's temporary folder
 * and sends both streams to files there, which Contents reads back once the program has ended.
 * Refused options end with status 2, and failures that come after parsing with status 1.
 */
#include "engine/core/Host.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <sys/wait.h>

namespace app {
namespace {

/// Runs the real program in a temporary folder, without a display.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    Outcome Run(const std::filesystem::path& binary, std::string_view arguments) const {
        // Naming the x11 driver while both display variables are unset makes opening a window fail
        // on a desktop too. The paths are quoted but the arguments are not, so the shell splits
        // them into words. The change of folder also places a relative data folder such as "saves"
        // inside the temporary one.
        const std::string command =
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '{}' {} "
                        "</dev/null >out 2>err",
                        folder.Path().string(), binary.string(), arguments);
        const int status = std::system(command.c_str());
        // The status is -1 if the shell itself did not exit normally, which equals none of the
        // expected values.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents("out"), Contents("err")};
    }

    std::string Contents(const char* name) const {
        // A file that cannot be read counts as empty text.
        return engine::ReadFile(folder.Path() / name).value_or("");
    }

    const std::filesystem::path program = engine::ProgramDir() / "vantrelo";
    support::TemporaryFolder folder;
};

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsOneLineAndAFailedStatus) {
    // /dev/null is no directory, so no folder can be created beneath it, whoever runs the test.
    // The last case has valid options and a usable folder, and so gets as far as the display.
    const struct {
        const char* arguments;
        int status;
        const char* says;
    } cases[] = {
        {"--bogus", 2, "--bogus"},
        {"--size 600", 2, "WIDTHxHEIGHT"},
        {"--data-dir /dev/null/saves", 1, "cannot create the data folder /dev/null/saves"},
        {"--data-dir saves", 1, "display"},
    };
    for (const auto& [arguments, status, says] : cases) {
        const Outcome outcome = Run(program, arguments);
        EXPECT_EQ(outcome.status, status) << arguments;
        EXPECT_EQ(outcome.output, "") << arguments;
        // The whole text has to match, and the class excludes line breaks, so a second line would
        // fail.
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("vantrelo: [^\n]+\n")) << arguments;
        EXPECT_THAT(outcome.errors, testing::HasSubstr(says)) << arguments;
    }
}

TEST_F(ProgramTest, AProgramWithoutItsAssetsSaysWhereItLookedForThem) {
    // The assets are sought relative to the binary, in "share/vantrelo" beside its "bin" folder.
    // The copy has no such folder next to it.
    const std::filesystem::path copy = folder.Path() / "bin/vantrelo";
    create_directories(copy.parent_path());
    copy_file(program, copy);
    const Outcome outcome = Run(copy, "--data-dir saves");
    EXPECT_EQ(outcome.status, 1);
    // Comparing the whole text also shows that the run ended here, before any complaint about the
    // display.
    EXPECT_EQ(outcome.errors, fmt::format("vantrelo: the game's assets are missing from {}\n",
                                          (folder.Path() / "share/vantrelo").string()));
}

} // namespace
} // namespace app
