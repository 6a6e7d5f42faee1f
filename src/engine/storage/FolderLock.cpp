/*
 * Holds a data folder by means of an exclusive flock on its open descriptor, which lasts until the
 * destructor closes it.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error); error)
        throw std::system_error(error, "cannot create the data folder " + folder.string());
    // O_CLOEXEC keeps the descriptor, and with it the lock, from passing to programs started
    // through exec.
    _folder = open(folder.c_str(), O_DIRECTORY | O_CLOEXEC);
    if (_folder < 0)
        throw std::system_error(errno, std::generic_category(),
                                "cannot open the data folder " + folder.string());
    // A file system without locks is no reason not to play.
    if (flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the folder is closed here.
        close(_folder);
        throw std::runtime_error("another game is using the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(_folder);
}

} // namespace engine
