#include "engine/storage/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/ScopeExit.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

/// Whatever stands at `path`, a link planted there above all, is removed rather than written through:
/// the file is our own new one, or the open fails.
int OpenNew(const fs::path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        return -1;
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(const fs::path& path, Call call) {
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
    const DiskFaults* faults = threadFaults       ? threadFaults
                               : Engine::Exists() ? &Singleton<DiskFaults>()
                                                  : nullptr;
    if (faults && faults->errorAt)
        if (const int error = faults->errorAt(step, path))
            Fail(error, path);
    return Checked(path, call);
}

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

void WriteSynced(const fs::path& path, std::string_view contents) {
    Descriptor file(Step(FileStep::Open, path, [&] { return OpenNew(path); }));
    while (!contents.empty())
        contents.remove_prefix(static_cast<std::size_t>(
            Step(FileStep::Write, path, [&] { return write(file.fd, contents.data(), contents.size()); })));
    Step(FileStep::Sync, path, [&] { return fsync(file.fd); });
    Step(FileStep::Close, path, [&] { return close(std::exchange(file.fd, -1)); });
}

/// A rename survives a power cut only once its folder has been synced.
void SyncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const Descriptor opened(Checked(folder, [&] { return open(folder.c_str(), O_DIRECTORY | O_CLOEXEC); }));
    Step(FileStep::SyncFolder, path, [&] { return fsync(opened.fd); });
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (file.fd < 0)
        Fail(errno, path);

    struct stat status{};
    Checked(path, [&] { return fstat(file.fd, &status); });
    if (!S_ISREG(status.st_mode))
        Fail(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, path);
    if (static_cast<std::size_t>(status.st_size) > maxBytes)
        Fail(EFBIG, path);

    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < contents.size();) {
        const auto count =
            Checked(path, [&] { return read(file.fd, &contents[done], contents.size() - done); });
        if (count == 0)
            contents.resize(done);
        done += static_cast<std::size_t>(count);
    }
    return contents;
}

void ReplaceFile(const fs::path& path, std::string_view contents) {
    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteSynced(temporary, contents);
        Step(FileStep::Rename, path, [&] { return std::rename(temporary.c_str(), path.c_str()); });
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void ReplaceFile(const fs::path& path, std::string_view contents, const DiskFaults& faults) {
    threadFaults = &faults;
    const ScopeExit forget([] { threadFaults = nullptr; });
    ReplaceFile(path, contents);
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    Step(FileStep::Rename, path, [&] { return std::rename(path.c_str(), aside.c_str()); });
    return aside;
}

} // namespace engine
