/*
 * Forks a child for each index and gathers its line of text over a pipe. `RunInProcesses` fills
 * the free slots, then waits for whichever child ends first, so `done` is called in order of
 * ending, not of index. The map ties a process id to its index and the pipe's read end, from fork
 * to collection.
 */
#include "levelmaker/Processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace levelmaker {
namespace {

/// In the child: its line to the pipe, and its status.
[[noreturn]] void RunChild(int pipe, std::size_t index, const std::function<std::string(std::size_t)>& work) {
    // Stays 1 unless the whole line is written, so an exception in `work` counts as failure.
    int status = 1;
    try {
        const std::string line = work(index) + '\n';
        status = ::write(pipe, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    ::_exit(status);
}

// Reads until no write end is open, which is why the parent closes its own right after forking.
std::string ReadLine(int pipe) {
    std::string line;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(pipe, buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe);
    if (line.ends_with('\n'))
        line.pop_back();
    return line;
}

} // namespace

void RunInProcesses(std::size_t count, int parallel, const std::function<std::string(std::size_t)>& work,
                    const std::function<void(std::size_t, const std::string&)>& done) {
    std::map<pid_t, std::pair<std::size_t, int>> running;
    std::size_t next = 0;
    const auto collect = [&] {
        int status = 0;
        const pid_t pid = ::wait(&status);
        const auto [index, pipe] = running.at(pid);
        running.erase(pid);
        const std::string line = ReadLine(pipe);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error(fmt::format("Process {} of {} failed", index + 1, count));
        done(index, line);
    };
    while (next < count || !running.empty()) {
        // A `parallel` of 0 or less counts as 1; otherwise `collect` would wait with no child
        // running.
        if (next >= count || static_cast<int>(running.size()) >= std::max(parallel, 1)) {
            collect();
            continue;
        }
        int ends[2];
        if (::pipe(ends) != 0)
            throw std::runtime_error("No pipe");
        // Text still buffered would be copied into the child and could be printed twice.
        std::fflush(stdout);
        const pid_t pid = ::fork();
        if (pid < 0)
            throw std::runtime_error("No process");
        if (pid == 0) {
            ::close(ends[0]);
            RunChild(ends[1], next, work);
        }
        ::close(ends[1]);
        running[pid] = {next++, ends[0]};
    }
}

} // namespace levelmaker
