#pragma once

#include <cstddef>
#include <cstdint>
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

/// Whether `path` names a link, or anything else that is neither a regular file nor a folder, such as a
/// named pipe: what a writer of the data folder sets aside rather than write through or wait on.
bool IsPlanted(const std::filesystem::path& path);

/// A regular file opened to add to its end, made if there is none. A link at its name is not followed and
/// a pipe or device there is not waited on: for those, as for a folder, the open throws
/// `std::system_error`. So do the other steps if they fail.
class AppendedFile {
public:
    explicit AppendedFile(const std::filesystem::path& path);
    AppendedFile(AppendedFile&& other) noexcept;
    AppendedFile& operator=(AppendedFile&& other) noexcept;
    ~AppendedFile();

    std::uintmax_t Size() const;
    /// All of `bytes`, or throws.
    void Append(std::string_view bytes);
    /// Cuts the file down to `size` bytes, if it is longer.
    void CutTo(std::uintmax_t size);

private:
    std::filesystem::path _path;
    int _fd;
};

/// Writes `relative` below `folder`, making the folders on the way, and does not sync it. No link below
/// `folder` is followed, though `folder` itself may be reached through one: a link in place of a folder on
/// the way throws `std::system_error`, and whatever stands at the file's own name is replaced. A write that
/// fails removes the file and throws.
void WriteFileBelow(const std::filesystem::path& folder, const std::filesystem::path& relative,
                    std::string_view contents);

enum class FileStep { Open, Write, Sync, Close, Rename, SyncFolder };

/// Lets a test play a failing disk: `Singleton<DiskFaults>()` is asked before each step that writes; a
/// `FileWriter` asks the copy that it took when the file was handed to it.
struct DiskFaults {
    /// An `errno` value for the step to fail with, or 0.
    std::function<int(FileStep, const std::filesystem::path&)> errorAt;
};

} // namespace engine
