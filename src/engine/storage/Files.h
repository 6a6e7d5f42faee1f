#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing if there is no such file. Throws `std::system_error` if it cannot be read, is not a regular
/// file or is longer than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = 16 << 20);

/// Writes a temporary file, syncs it and renames it: a kill at any moment leaves the old or the new
/// contents. Throws `std::system_error` if a step fails.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Renames a damaged file to a name that is not in use, and returns that. Throws `std::system_error`.
std::filesystem::path SetAside(const std::filesystem::path& path);

enum class FileStep { Open, Write, Sync, Close, Rename, SyncFolder };

/// Lets a test play a failing disk: `Singleton<DiskFaults>()` is asked before each step that writes.
struct DiskFaults {
    /// An `errno` value for the step to fail with, or 0.
    std::function<int(FileStep, const std::filesystem::path&)> errorAt;
};

} // namespace engine
