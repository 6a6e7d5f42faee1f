#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

/// A named pipe at `path`, as someone might plant in the data folder. Whatever opens it to write to it
/// would wait for good: if it is still at its name after `patience`, it is opened and drained from here, so
/// that a test of such a wait fails instead of hanging, and `OutlivedPatience` tells it.
class PlantedPipe {
public:
    explicit PlantedPipe(const std::filesystem::path& path,
                         std::chrono::milliseconds patience = std::chrono::seconds(10))
        : _path(path) {
        if (mkfifo(path.c_str(), 0600) != 0)
            throw std::system_error(errno, std::generic_category(), path.string());
        struct stat status{};
        stat(path.c_str(), &status);
        _watch = std::jthread([this, identity = status.st_ino, patience](std::stop_token stop) {
            for (const auto due = std::chrono::steady_clock::now() + patience;
                 std::chrono::steady_clock::now() < due;)
                if (!Pause(stop))
                    return;
            // Only while the pipe is still at its name: one that was set aside keeps nobody waiting.
            const int pipe = open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat opened{};
            if (pipe < 0 || fstat(pipe, &opened) != 0 || !S_ISFIFO(opened.st_mode) ||
                opened.st_ino != identity) {
                if (pipe >= 0)
                    close(pipe);
                return;
            }
            _outlivedPatience = true;
            for (char drained[4096]; Pause(stop);)
                while (read(pipe, drained, sizeof drained) > 0) {
                }
            close(pipe);
        });
    }
    PlantedPipe(const PlantedPipe&) = delete;
    PlantedPipe& operator=(const PlantedPipe&) = delete;

    /// Whether the pipe was still at its name when the patience ran out: whatever was to set it aside had
    /// waited on it instead.
    bool OutlivedPatience() const { return _outlivedPatience; }

private:
    static bool Pause(const std::stop_token& stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !stop.stop_requested();
    }

    std::filesystem::path _path;
    std::atomic<bool> _outlivedPatience = false;
    std::jthread _watch;
};

} // namespace support
