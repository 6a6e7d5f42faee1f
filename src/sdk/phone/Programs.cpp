#include "sdk/phone/Programs.h"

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

std::optional<fs::path> Find(const std::string& appId) {
    const char* searchPath = std::getenv("PATH");
    if (!searchPath || appId.find('/') != appId.npos)
        return std::nullopt;
    for (const std::string_view folder : engine::Split(searchPath, ':')) {
        const fs::path program = fs::path(folder) / appId;
        std::error_code ignored;
        if (!folder.empty() && fs::is_regular_file(program, ignored) && access(program.c_str(), X_OK) == 0)
            return program;
    }
    return std::nullopt;
}

engine::Task<> Reap(pid_t child) {
    while (waitpid(child, nullptr, WNOHANG) == 0)
        co_await engine::RealDelay(1);
}

} // namespace

bool IsInstalled(const std::string& appId) {
    return Find(appId).has_value();
}

bool Start(const std::string& appId) {
    const std::optional<fs::path> program = Find(appId);
    if (!program)
        return false;

    // It shares nothing of ours: not the tester's input, not our output, no open file.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const engine::ScopeExit release([&files] { posix_spawn_file_actions_destroy(&files); });
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::string name = appId;
    char* const arguments[] = {name.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program->c_str(), &files, nullptr, arguments, environ) != 0)
        return false;
    Reap(child).Forget();
    return true;
}

} // namespace sdk::Programs
