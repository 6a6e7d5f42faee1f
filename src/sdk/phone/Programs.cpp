/*
 * Finds programs by name on the PATH and runs them apart from the game. Start gives the child a
 * pipe as its standard error, then hands the read end and the process id to Reap, a coroutine that
 * polls the child, logs what it writes and collects its exit status.
 */
#include "sdk/phone/Programs.h"

#include "sdk/phone/LineReader.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Text.h"
#include "engine/core/Wait.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sdk::Programs {
namespace {

namespace fs = std::filesystem;

constexpr double Poll = 0.25;

std::optional<fs::path> Find(const std::string& appId) {
    const char* searchPath = std::getenv("PATH");
    // An id with a slash could point outside the PATH folders, so it is never found.
    if (!searchPath || appId.find('/') != appId.npos)
        return std::nullopt;
    for (const std::string_view folder : engine::Split(searchPath, ':')) {
        const fs::path program = fs::path(folder) / appId;
        std::error_code ignored;
        // An empty PATH entry traditionally means the current folder and is skipped. The error
        // code keeps an unreadable folder from throwing.
        if (!folder.empty() && fs::is_regular_file(program, ignored) && access(program.c_str(), X_OK) == 0)
            return program;
    }
    return std::nullopt;
}

void LogLines(const std::string& appId, LineReader& errors) {
    for (const std::string& line : errors.TakeLines())
        engine::Log::Warning("{}: {}", appId, line);
}

/// Passes on what the app says on its standard error, and how it ended unless that was well.
engine::Task<> Reap(std::string appId, pid_t child, int errorsRead) {
    // The reader does not close its descriptor, so the coroutine does.
    const engine::ScopeExit closeErrors([errorsRead] { close(errorsRead); });
    LineReader errors(errorsRead);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, its id once it has ended and -1 on
    // failure; the last two end the loop. Collecting the status also keeps the child from staying
    // a zombie.
    for (pid_t ended = 0; ended == 0; ended = waitpid(child, &status, WNOHANG)) {
        LogLines(appId, errors);
        co_await engine::RealDelay(Poll);
    }
    // Picks up what was written after the loop last looked.
    LogLines(appId, errors);
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        engine::Log::Warning("{} ended with status {}", appId, WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        engine::Log::Warning("{} ended by signal {}", appId, WTERMSIG(status));
}

} // namespace

bool IsInstalled(const std::string& appId) {
    return Find(appId).has_value();
}

bool Start(const std::string& appId) {
    const std::optional<fs::path> program = Find(appId);
    if (!program)
        return false;

    // It shares nothing of ours: not the tester's input, not our output, no open file. What it says on its
    // standard error reaches our log, so that the tester learns why it could not help.
    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0)
        return false;
    // The parent must not keep this end open, or the reader would never see the end of the pipe.
    const engine::ScopeExit closeWriteEnd([&errors] { close(errors[1]); });
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const engine::ScopeExit release([&files] { posix_spawn_file_actions_destroy(&files); });
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&files, errors[1], STDERR_FILENO);
    // The actions run in the order they were added, so the pipe is duplicated before its original
    // descriptor is closed here.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::string name = appId;
    char* const arguments[] = {name.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program->c_str(), &files, nullptr, arguments, environ) != 0) {
        // Reap never starts on this path, so the read end is closed here.
        close(errors[0]);
        return false;
    }
    Reap(appId, child, errors[0]).Forget();
    return true;
}

} // namespace sdk::Programs
