#include "Game/Manager/Saves/DataManagers.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

namespace Game {
namespace {

/// A thousand times the largest save file. It bounds what a hostile one can make the reader allocate.
constexpr std::size_t MaxFileBytes = 4 << 20;
constexpr double RetryInterval = 2;

} // namespace

FileDataManager::FileDataManager(DataFormat format, std::string_view fileName)
    : _format(format), _writePath(DataDir() / fileName) {
    Engine::Current().On(Phase::LateUpdate, [self = Ref(this)] {
        if (self && Time::Now() >= self->_retryTime)
            self->WriteInOrder();
    });
    Engine::Current().On(Phase::Flush, [self = Ref(this)] {
        if (self)
            self->WriteInOrder();
    });
}

void FileDataManager::Read(std::string_view key, const Decoder& decode) {
    const auto path = PathOf(key);
    try {
        const auto bytes = ReadFile(path, MaxFileBytes);
        if (bytes && !(_format == DataFormat::Json && Trim(*bytes).empty()))
            decode(*bytes);
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", path.string(), error.what());
        _damaged.insert(path);
        TrySetAside(path);
    }
}

bool FileDataManager::Write(std::string_view key, std::string_view bytes) {
    const std::filesystem::path path = PathOf(key);
    if (const auto queued = std::ranges::find(_unwritten, path, &File::path); queued != _unwritten.end())
        queued->bytes = bytes;
    else
        _unwritten.push_back({path, std::string(bytes)});
    WriteInOrder();
    return std::ranges::find(_unwritten, path, &File::path) == _unwritten.end();
}

std::filesystem::path FileDataManager::PathOf(std::string_view key) const {
    // The folder is no part of the pattern: its name may hold braces.
    return _writePath.parent_path() / fmt::format(fmt::runtime(_writePath.filename().string()), key);
}

bool FileDataManager::TrySetAside(const std::filesystem::path& path) {
    try {
        Log::Warning("The damaged file is kept as {}", SetAside(path).string());
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) {
            Log::Error("Cannot set the damaged file aside: {}", error.what());
            return false;
        }
    }
    _damaged.erase(path);
    return true;
}

bool FileDataManager::TryWrite(const File& file) {
    try {
        if (!_damaged.contains(file.path) || TrySetAside(file.path)) {
            ReplaceFile(file.path, file.bytes);
            return true;
        }
    } catch (const std::system_error& error) {
        Log::Error("Cannot save: {}", error.what());
    }
    return false;
}

void FileDataManager::WriteInOrder() {
    const bool waiting = !_unwritten.empty() && Time::Now() < _retryTime;
    while (!_unwritten.empty() && TryWrite(_unwritten.front()))
        _unwritten.erase(_unwritten.begin());
    if (!_unwritten.empty() && !waiting)
        _retryTime = Time::Now() + RetryInterval;
}

EditorDataManager::EditorDataManager() : FileDataManager(DataFormat::Json, "{0}data.json") {
    Log::Info("Write path: {}", DataDir().string());
}

} // namespace Game
