/*
 * Stores each key in its own file, with a queue between the game and the disk. `Write` queues the
 * bytes, `WriteInOrder` hands them to the `FileWriter`, and `Report` takes an entry off the queue
 * once its write has succeeded. The engine's phases drive the rest: Mail delivers the reports,
 * LateUpdate retries when the time has come, Flush tries without waiting for it, and Quit settles
 * the writer.
 */
#include "Game/Manager/Saves/DataManagers.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

namespace Game {
namespace {

constexpr double RetryInterval = 2;

} // namespace

FileDataManager::FileDataManager(DataFormat format, std::string_view fileName)
    : _format(format), _writePath(DataDir() / fileName) {
    // The handlers hold a `Ref` and test it, since the engine may still call them after the
    // manager is gone.
    Engine::Current().On(Phase::Mail, [self = Ref(this)] {
        if (self && self->_writer)
            self->_writer->Deliver();
    });
    Engine::Current().On(Phase::LateUpdate, [self = Ref(this)] {
        if (self && Time::Now() >= self->_retryTime)
            self->WriteInOrder();
    });
    Engine::Current().On(Phase::Flush, [self = Ref(this)] {
        if (self)
            self->WriteInOrder();
    });
    Engine::Current().On(Phase::Quit, [self = Ref(this)] {
        if (self && self->_writer)
            self->_writer->Settle();
    });
}

void FileDataManager::Read(std::string_view key, const Decoder& decode) {
    const auto path = PathOf(key);
    try {
        const auto bytes = ReadFile(path, MaxFileBytes);
        // A blank JSON file counts as no value: the caller keeps what it had, and the file is not
        // treated as damaged.
        if (bytes && !(_format == DataFormat::Json && Trim(*bytes).empty()))
            decode(*bytes);
        // Comes after `decode`, so bytes that cannot be decoded are not recorded as a good copy.
        if (bytes)
            _onDisk.insert_or_assign(path, *bytes);
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", path.string(), error.what());
        // Marked before the rename is tried: if that fails, the mark stays and `WriteInOrder`
        // tries again before it writes there.
        _damaged.insert(path);
        TrySetAside(path);
    }
}

bool FileDataManager::Write(std::string_view key, std::string_view bytes) {
    const std::filesystem::path path = PathOf(key);
    const auto earlier = std::ranges::find(_unwritten, path, &File::path);
    // The disk is compared only when nothing is queued for the file. With A on disk and B queued,
    // a new request for A must still be queued, or B would end up as the last value.
    if (earlier != _unwritten.end())
        _unwritten.erase(earlier);
    else if (const auto held = _onDisk.find(path); held != _onDisk.end() && held->second == bytes)
        return true;
    // At the back, even if an older value is still on its way: a retry goes in the order of the latest
    // requests.
    _unwritten.push_back({.path = path, .bytes = std::string(bytes), .version = ++_versions});
    WriteInOrder();
    const auto left = std::ranges::find(_unwritten, path, &File::path);
    // True also for bytes that are still on their way, as long as no failure has been reported.
    return left == _unwritten.end() || (left->handedOver && !_failed);
}

std::filesystem::path FileDataManager::PathOf(std::string_view key) const {
    // The folder is no part of the pattern: its name may hold braces.
    return _writePath.parent_path() / fmt::format(fmt::runtime(_writePath.filename().string()), key);
}

bool FileDataManager::TrySetAside(const std::filesystem::path& path) {
    try {
        Log::Warning("The damaged file is kept as {}", SetAside(path).string());
    } catch (const std::system_error& error) {
        // A file that is already gone leaves nothing to protect, so it counts as set aside.
        if (error.code() != std::errc::no_such_file_or_directory) {
            LogFailure(error.code(), fmt::format("Cannot set the damaged file aside: {}", error.what()));
            return false;
        }
    }
    _damaged.erase(path);
    return true;
}

void FileDataManager::WriteInOrder() {
    // `_failed` is set only in `Report`, which the writer calls, so `_writer` exists here.
    if (std::exchange(_failed, false))
        _writer->Resume();
    for (File& file : _unwritten) {
        if (file.handedOver)
            continue;
        if (_damaged.contains(file.path) && !TrySetAside(file.path)) {
            RetryLater();
            // Stops instead of skipping the file, since later ones would otherwise overtake it.
            break;
        }
        if (!_writer)
            _writer =
                std::make_unique<FileWriter>([this](FileWriter::Done done) { Report(std::move(done)); });
        _writer->Write(file.path, file.bytes, file.version);
        file.handedOver = true;
    }
    if (_writer && Engine::Current().GetHost().awaitDisk)
        _writer->Settle();
}

void FileDataManager::Report(FileWriter::Done done) {
    if (!done.error.empty()) {
        LogFailure(done.cause, fmt::format("Cannot save: {}", done.error));
        // The writer has dropped what came after it: all goes again, in order, at the next try.
        _failed = true;
        for (File& file : _unwritten)
            file.handedOver = false;
        RetryLater();
        return;
    }
    // If version 5 was queued while version 4 was being written, the report for 4 must leave the
    // entry in place. `_onDisk` still takes the bytes of 4, which the file now holds.
    if (const auto file = std::ranges::find(_unwritten, done.path, &File::path);
        file != _unwritten.end() && file->version == done.version)
        _unwritten.erase(file);
    _onDisk.insert_or_assign(std::move(done.path), std::move(done.bytes));
    // The queue is tested first, so the cause is kept while anything is still unwritten.
    if (_unwritten.empty() && std::exchange(_failure, {}))
        Log::Info("The saves reach the disk again");
}

void FileDataManager::LogFailure(std::error_code cause, std::string_view message) {
    // Every retry on a full disk fails for the same cause, whichever file goes first: once is news.
    if (std::exchange(_failure, cause) != cause)
        Log::Error("{}", message);
}

// Does not push back a retry that is already due later: a failure at 10 s sets 12 s, and another
// at 11 s leaves it there.
void FileDataManager::RetryLater() {
    if (Time::Now() >= _retryTime)
        _retryTime = Time::Now() + RetryInterval;
}

EditorDataManager::EditorDataManager() : FileDataManager(DataFormat::Json, "{0}data.json") {
    Log::Info("Write path: {}", DataDir().string());
}

} // namespace Game
