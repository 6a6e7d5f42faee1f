/*
 * Checks the encodings, the starting of programs found on PATH and the reading of a tester's
 * commands, using real scripts, pipes, processes and a pseudo-terminal. Started programs run in
 * real time, so their test keeps running frames until the expected log line or a deadline comes.
 * Typed input is picked up by frames, which is why each write to the pipe is followed by a few of
 * them.
 */
#include "engine/storage/Files.h"
#include "sdk/Encoding.h"
#include "sdk/phone/Programs.h"
#include "sdk/phone/TesterScreen.h"
#include "support/EngineTest.h"
#include "support/ScopedEnvironment.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

using DesktopPhoneTest = support::EngineTest;

TEST(EncodingTest, MatchesThePublishedExamples) {
    EXPECT_EQ(sdk::ToBase64(sdk::Md5("")), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(sdk::ToBase64(sdk::Md5("abc")), "kAFQmDzST7DWlj99KOF/cg==");
    // The inputs cover each padding: a digest of 16 bytes ends in two equals signs, 5 bytes in one
    // and 6 in none.
    EXPECT_EQ(sdk::ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(sdk::ToBase64("foobar"), "Zm9vYmFy");
}

TEST_F(DesktopPhoneTest, AnAppIsAnExecutableOnThePathAndIsStartedWithoutAShell) {
    const fs::path folder = dataDir.Path();
    // A shell would split this name at the space and the semicolon and run what is in the
    // brackets. It works only if it is passed on as it stands.
    const std::string appId = "odd name; $(true)";
    // The script leaves a file named after itself, which proves that it ran and was not merely
    // found.
    engine::ReplaceFile(folder / appId, "#!/bin/sh\n: > \"$0.ran\"\n");
    fs::permissions(folder / appId, fs::perms::owner_all);
    engine::ReplaceFile(folder / "plain", "");
    fs::create_directory(folder / "folder");
    // The search has to get past a folder that does not exist and an empty entry before it reaches
    // the right one.
    const support::ScopedEnvironment path("PATH", "/nowhere::" + folder.string());

    // In turn: a file without execute permission, a directory, an absent name, an empty one, and a
    // real program given by its path instead of a bare name.
    for (const char* other : {"plain", "folder", "missing", "", "/bin/sh"})
        EXPECT_FALSE(sdk::Programs::IsInstalled(other) || sdk::Programs::Start(other)) << other;
    EXPECT_TRUE(sdk::Programs::IsInstalled(appId));
    ASSERT_TRUE(sdk::Programs::Start(appId));
    wait(nullptr);
    EXPECT_TRUE(fs::exists(folder / (appId + ".ran")));
}

TEST_F(DesktopPhoneTest, WhatAnAppSaysOnItsErrorsAndAFailingEndReachTheLog) {
    const fs::path folder = dataDir.Path();
    engine::ReplaceFile(folder / "failing",
                        "#!/bin/sh\necho 'Cannot answer: Address already in use' >&2\nexit 3\n");
    // This one writes to its standard output and ends with status 0, so nothing about it may be
    // logged.
    engine::ReplaceFile(folder / "fine", "#!/bin/sh\necho hello\n");
    for (const char* app : {"failing", "fine"})
        fs::permissions(folder / app, fs::perms::owner_all);
    const support::ScopedEnvironment path("PATH", folder.string());

    ASSERT_TRUE(sdk::Programs::Start("fine") && sdk::Programs::Start("failing"));
    // The apps are watched in real time, which a busy machine may stretch far beyond the frames' time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Logged("failing ended with status 3") && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(Logged("failing ended with status 3"));
    EXPECT_TRUE(Logged("failing: Cannot answer: Address already in use"));
    // Gives a late line about "fine" time to turn up before its absence is checked.
    RunSeconds(1);
    EXPECT_FALSE(Logged("fine"));
}

TEST_F(DesktopPhoneTest, RedirectedInputWaitsForTheFirstCommandAndIsReadToItsEnd) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const auto type = [&](const std::string& text) {
        ASSERT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text));
        RunFrames(5);
    };
    std::vector<std::string> sent;
    auto& screen = sdk::TesterScreen::Current();
    screen.SetInput(sdk::LineReader(ends[0]));
    screen.Show("Test", [&](auto command, auto argument) {
        sent.push_back(fmt::format("{}|{}", command, argument));
    });

    // The second line breaks off after "1". Its "0" comes with the next write, so the argument
    // must be put together as "10".
    type("Skip Level\r\nCheatGold\t1");
    EXPECT_THAT(sent, IsEmpty());
    // Until a command exists, input is held back and not lost: "Skip Level" is still delivered
    // afterwards.
    screen.AddCommand("CheatGold", "Gold", "1000");
    // The overlong line is dropped whole, and the line after it is still read. "last" is split at
    // its first tab only, and having no line end, it counts once the pipe is closed.
    type("0\n" + std::string(10'000, 'x') + "\nlast\ta\tb");
    close(ends[1]);
    RunFrames(5);
    close(ends[0]);

    EXPECT_THAT(sent, ElementsAre("Skip Level|", "CheatGold|10", "last|a\tb"));
    EXPECT_TRUE(Logged("Gold (for example 1000)"));
    EXPECT_THAT(sdk::LineReader(ends[0]).TakeLines(), IsEmpty()) << "A closed descriptor";
}

/// In a session of its own on a terminal: 0 if a background job left the typed line to the foreground.
int ReadInBackgroundThenForeground() {
    pollfd typed{.fd = STDIN_FILENO, .events = POLLIN};
    poll(&typed, 1, -1);
    const pid_t job = fork();
    if (job == 0) {
        // In a process group of its own the job is in the background, where reading from the
        // terminal would stop it with SIGTTIN.
        setpgid(0, 0);
        _exit(static_cast<int>(sdk::LineReader(STDIN_FILENO).TakeLines().size()));
    }
    int status = 0;
    // WUNTRACED also reports a stopped job. Without it, this call would wait forever for a job
    // that the terminal has stopped.
    waitpid(job, &status, WUNTRACED);
    if (WIFSTOPPED(status))
        kill(job, SIGKILL);
    return status == 0 && sdk::LineReader(STDIN_FILENO).TakeLines() == std::vector<std::string>{"hello"} ? 0
                                                                                                         : 1;
}

TEST(LineReaderTest, ABackgroundProcessLeavesItsTerminalAlone) {
    int terminal = -1;
    const pid_t session = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(session, 0);
    // The child is a copy of the whole test program, so it leaves by _exit and runs none of the
    // exit handlers it inherited.
    if (session == 0)
        _exit(ReadInBackgroundThenForeground());
    ASSERT_EQ(write(terminal, "hello\n", 6), 6);
    int status = -1;
    waitpid(session, &status, 0);
    // Closing the terminal before the session has ended would hang up on it.
    close(terminal);
    EXPECT_EQ(status, 0);
}

} // namespace
