/*
 * Reads, replaces and appends to files through POSIX calls, and turns their failures into
 * std::system_error. ReplaceFile writes and syncs a temporary file, renames it over the target,
 * then syncs the folder. Those steps go through Step, which asks the DiskFaults in force before
 * Checked makes the call, while appending and WriteFileBelow use Checked directly. Descriptor
 * closes what is open when a step throws.
 */
#include "engine/storage/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/ScopeExit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

/// Whatever stands at `name` in `folder`, a link planted there above all, is removed rather than written
/// through: the file is our own new one, or the open fails.
int OpenNew(int folder, const char* name) {
    // Without flags unlinkat does not remove a folder, so a folder at this name makes the open
    // fail. ENOENT only means that there was nothing to remove.
    if (unlinkat(folder, name, 0) != 0 && errno != ENOENT)
        return -1;
    // O_EXCL makes the open fail if something has appeared at the name since the removal.
    return openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(const fs::path& path, Call call) {
    // The call must return a negative number and set errno when it fails. Any other result, such
    // as a count of bytes, goes back to the caller.
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            Fail(errno, path);
    }
}

/// The faults of the write under way on this thread, if it is not the main loop's.
thread_local const DiskFaults* threadFaults = nullptr;

template <class Call>
auto Step(FileStep step, const fs::path& path, Call call) {
    // The thread's own faults come first, so a thread that has set them never reaches the engine's
    // singleton. With neither, the call is simply made.
    const DiskFaults* faults = threadFaults       ? threadFaults
                               : Engine::Exists() ? &Singleton<DiskFaults>()
                                                  : nullptr;
    // An empty std::function throws when called, so it is tested first. A fault is raised instead
    // of the system call, not after it.
    if (faults && faults->errorAt)
        if (const int error = faults->errorAt(step, path))
            Fail(error, path);
    return Checked(path, call);
}

// Owns one descriptor, with -1 for none. The destructor ignores errors from close, so writers that
// need to know of them close the file themselves and leave -1 here.
struct Descriptor {
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }

    int fd;
};

/// Each write is made through `step`, which makes the call and throws if it fails.
template <class Stepper>
void WriteAll(int fd, std::string_view contents, Stepper step) {
    // One write may take only part of the bytes: if 4 of 10 are taken, the next pass offers the
    // remaining 6.
    while (!contents.empty())
        contents.remove_prefix(
            static_cast<std::size_t>(step([&] { return write(fd, contents.data(), contents.size()); })));
}

void WriteSynced(const fs::path& path, std::string_view contents) {
    Descriptor file(Step(FileStep::Open, path, [&] { return OpenNew(AT_FDCWD, path.c_str()); }));
    WriteAll(file.fd, contents, [&](auto call) { return Step(FileStep::Write, path, call); });
    // The sync comes before the rename in ReplaceFile. Otherwise a power cut could leave the final
    // name on a file whose contents never reached the disk.
    Step(FileStep::Sync, path, [&] { return fsync(file.fd); });
    // The descriptor is given up as the call is made, so the destructor does not close it again.
    // If a fault is raised before the call, it is still held and the destructor closes it.
    Step(FileStep::Close, path, [&] { return close(std::exchange(file.fd, -1)); });
}

/// A rename survives a power cut only once its folder has been synced.
void SyncFolderOf(const fs::path& path) {
    // A bare file name has no parent path, and its folder is the current one.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const Descriptor opened(Checked(folder, [&] { return open(folder.c_str(), O_DIRECTORY | O_CLOEXEC); }));
    Step(FileStep::SyncFolder, path, [&] { return fsync(opened.fd); });
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // ENOTDIR means that something on the way is not a folder, so the file cannot exist either.
    if (file.fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (file.fd < 0)
        Fail(errno, path);

    struct stat status{};
    // The open descriptor is examined, not the path, so the checks hold for the very file that is
    // read.
    Checked(path, [&] { return fstat(file.fd, &status); });
    if (!S_ISREG(status.st_mode))
        Fail(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, path);
    // The limit is tested before the buffer is allocated. A file of exactly maxBytes is accepted.
    if (static_cast<std::size_t>(status.st_size) > maxBytes)
        Fail(EFBIG, path);

    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < contents.size();) {
        const auto count =
            Checked(path, [&] { return read(file.fd, &contents[done], contents.size() - done); });
        // The file has shrunk since its size was taken. If 100 bytes were expected and the end
        // comes after 60, the text is cut to 60, which also ends the loop.
        if (count == 0)
            contents.resize(done);
        done += static_cast<std::size_t>(count);
    }
    return contents;
}

void ReplaceFile(const fs::path& path, std::string_view contents) {
    // The temporary file lies in the same folder, since a rename cannot cross file systems.
    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteSynced(temporary, contents);
        Step(FileStep::Rename, path, [&] { return std::rename(temporary.c_str(), path.c_str()); });
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // By now the new contents are in place under the final name, so an error here does not mean
    // that the old ones remain.
    SyncFolderOf(path);
}

void ReplaceFile(const fs::path& path, std::string_view contents, const DiskFaults& faults) {
    threadFaults = &faults;
    // The pointer is cleared even if the write throws, because faults belongs to the caller and
    // may not outlive this call.
    const ScopeExit forget([] { threadFaults = nullptr; });
    ReplaceFile(path, contents);
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    // The link itself is looked at, so a dangling link also counts as a name in use; rename would
    // silently replace it. For "a" the names tried are "a.damaged", "a.damaged-2", "a.damaged-3"
    // and so on.
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    Step(FileStep::Rename, path, [&] { return std::rename(path.c_str(), aside.c_str()); });
    return aside;
}

bool IsPlanted(const fs::path& path) {
    struct stat status{};
    // lstat does not follow a link, so the link itself is judged. A path that is missing or cannot
    // be examined gives false.
    return lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

AppendedFile::AppendedFile(const fs::path& path)
    : _path(path),
      // Without O_NONBLOCK, a pipe in the file's place would hang the game until something read it.
      _fd(Checked(path, [&] {
          return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                      0644);
      })) {
    struct stat status{};
    if (fstat(_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(_fd);
        Fail(EINVAL, path);
    }
}

AppendedFile::AppendedFile(AppendedFile&& other) noexcept
    : _path(std::move(other._path)), _fd(std::exchange(other._fd, -1)) {}

AppendedFile& AppendedFile::operator=(AppendedFile&& other) noexcept {
    // The other object takes over the old descriptor and closes it when it is destroyed.
    std::swap(_path, other._path);
    std::swap(_fd, other._fd);
    return *this;
}

AppendedFile::~AppendedFile() {
    if (_fd >= 0)
        close(_fd);
}

std::uintmax_t AppendedFile::Size() const {
    struct stat status{};
    Checked(_path, [&] { return fstat(_fd, &status); });
    return static_cast<std::uintmax_t>(status.st_size);
}

void AppendedFile::Append(std::string_view bytes) {
    WriteAll(_fd, bytes, [&](auto call) { return Checked(_path, call); });
}

void AppendedFile::CutTo(std::uintmax_t size) {
    // ftruncate would lengthen a shorter file with zeros, hence the test. A file of 120 bytes cut
    // to 100 takes its next Append at 100; cut to 150, it stays at 120.
    if (Size() > size)
        Checked(_path, [&] { return ftruncate(_fd, static_cast<off_t>(size)); });
}

void WriteFileBelow(const fs::path& folder, const fs::path& relative, std::string_view contents) {
    const fs::path path = folder / relative;
    const auto names = std::vector<fs::path>(relative.begin(), relative.end());
    // An absolute path or a ".." could lead out of the folder, and an empty path names no file.
    if (relative.is_absolute() || names.empty() || std::ranges::count(names, "..") != 0)
        Fail(EINVAL, path);
    Descriptor at(Checked(path, [&] { return open(folder.c_str(), O_DIRECTORY | O_CLOEXEC); }));
    for (const fs::path& name : std::span(names).first(names.size() - 1)) {
        // An existing entry is accepted here whatever it is; the open that follows refuses it
        // unless it is a real folder.
        if (mkdirat(at.fd, name.c_str(), 0755) != 0 && errno != EEXIST)
            Fail(errno, path);
        Descriptor inner(
            Checked(path, [&] { return openat(at.fd, name.c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
        // The folder just opened becomes the base for the next name, and inner closes the previous
        // one. For "a/b/c" the walk ends in "b", where "c" is made.
        std::swap(at.fd, inner.fd);
    }
    const char* name = names.back().c_str();
    Descriptor file(Checked(path, [&] { return OpenNew(at.fd, name); }));
    try {
        WriteAll(file.fd, contents, [&](auto call) { return Checked(path, call); });
        Checked(path, [&] { return close(std::exchange(file.fd, -1)); });
    } catch (const std::system_error&) {
        unlinkat(at.fd, name, 0);
        throw;
    }
}

} // namespace engine
