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

struct DiskFaults;

/// The same on a thread other than the main loop's, which must not look at the engine: `faults` stand in
/// for the engine's.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents, const DiskFaults& faults);

/// Renames a damaged file to a name that is not in use, and returns that. Throws `std::system_error`.
std::filesystem::path SetAside(const std::filesystem::path& path);

enum class FileStep { Open, Write, Sync, Close, Rename, SyncFolder };

/// Lets a test play a failing disk: `Singleton<DiskFaults>()` is asked before each step that writes; a
/// `FileWriter` asks the copy that it took when the file was handed to it.
struct DiskFaults {
    /// An `errno` value for the step to fail with, or 0.
    std::function<int(FileStep, const std::filesystem::path&)> errorAt;
};

} // namespace engine
