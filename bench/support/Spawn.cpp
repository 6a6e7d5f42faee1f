/*
 * Runs a program to its end and returns how long it took to reach the moment it printed, along
 * with its peak memory. Spawn sets up a pipe, Start launches the child with its output on that
 * pipe, ReadToEnd collects the text, and wait4 then gives the exit status and the usage. The child
 * must print its own reading of the steady clock, which is compared with one taken just before the
 * launch. A child that cannot start, fails or prints nothing ends in an exception that quotes its
 * log.
 */
#include "support/Spawn.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

std::string Failure(const std::filesystem::path& program, const std::filesystem::path& log) {
    std::ifstream in(log);
    std::ostringstream text;
    text << program.filename().string() << " failed:\n" << in.rdbuf();
    return std::move(text).str();
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    char buffer[256];
    for (ssize_t read; (read = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(read));
    return text;
}

/// The child's standard output goes to `output`, its standard error to `log`. Zero if it cannot start.
pid_t Start(const std::vector<std::filesystem::path>& command, int output, const std::filesystem::path& log) {
    // The pointers below lead into these strings, so the list must not change or go away before
    // the child is started.
    std::vector<std::string> arguments(command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard output stays open in the child, while both original ends of the pipe
    // close there because of O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    // posix_spawn returns the error number itself, and it takes argv[0] as a path without
    // searching PATH.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : child;
}

} // namespace

Run Spawn(const std::vector<std::filesystem::path>& command, const std::filesystem::path& log) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const Clock::time_point start = Clock::now();
    const pid_t child = Start(command, output[1], log);
    // This has to come before the reading. The pipe reports its end only once every writing end is
    // closed, so with this one open ReadToEnd would wait forever.
    close(output[1]);
    // Reading comes before the wait, so a child that prints a lot cannot get stuck on a full pipe.
    const std::string printed = child ? ReadToEnd(output[0]) : "";
    close(output[0]);
    int status = 0;
    rusage usage{};
    // The order matters: wait4 runs only if there is a child, and the status is looked at only
    // once wait4 has filled it.
    if (!child || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || printed.empty())
        throw std::runtime_error(Failure(command[0], log));
    // The number is taken as ticks of this clock, which are nanoseconds in libstdc++. A start at
    // 5,000,000,000 and a print of 5,250,000,000 make 0.25 s.
    const Clock::time_point shown{Clock::duration(std::stoll(printed))};
    // The kernel gives the resident memory in KiB.
    return {std::chrono::duration<double>(shown - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024};
}

} // namespace bench
