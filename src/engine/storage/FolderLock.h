#pragma once

#include <filesystem>

namespace engine {

/// Keeps a data folder to one game, so that two never overwrite each other's progress. The system lets go
/// of it however the process ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws if that fails or another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _folder = -1;
};

} // namespace engine
