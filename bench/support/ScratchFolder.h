#pragma once

#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

namespace bench {

/// A new folder of this process's own, removed with all it holds.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("vantrelo-bench-{}-{}", getpid(), Made()++);

private:
    static int& Made() {
        static int count = 0;
        return count;
    }
};

} // namespace bench
