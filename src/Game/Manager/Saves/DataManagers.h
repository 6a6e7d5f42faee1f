#pragma once

#include "Game/Prelude.h"
#include "engine/core/Ref.h"
#include "engine/storage/FileWriter.h"
#include "framework/IDataManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Game {

/// Keeps each key in a file of the data folder, and lets no failure out. A file that cannot be read is
/// renamed aside. Files are written off the main loop, and not again while they hold the same bytes. A
/// write that fails leaves the old file, holds back the writes after it, and is tried again every two
/// seconds and when the app is paused or quits; quitting waits until it is on the disk. A failure is
/// logged once for as long as its cause lasts, and its end in one line.
class FileDataManager : public IDataManager, public Tracked {
public:
    /// A thousand times the largest save file. It bounds what a hostile one can make the reader allocate.
    static constexpr std::size_t MaxFileBytes = 4 << 20;

    DataFormat Format() const override { return _format; }
    void Read(std::string_view key, const Decoder& decode) override;
    bool Write(std::string_view key, std::string_view bytes) override;
    /// Whether some file has not reached the disk yet.
    bool IsWriting() const { return !_unwritten.empty(); }

protected:
    /// `fileName` has "{0}" for the key.
    FileDataManager(DataFormat format, std::string_view fileName);

private:
    struct File {
        std::filesystem::path path;
        std::string bytes;
        std::uint64_t version = 0;
        bool handedOver = false;
    };

    std::filesystem::path PathOf(std::string_view key) const;
    bool TrySetAside(const std::filesystem::path& path);
    /// Hands the files over in order, and stops at the first that cannot go: a file never reaches the
    /// disk ahead of one that was asked for earlier, so a gain written before its payment stays so.
    void WriteInOrder();
    void Report(FileWriter::Done done);
    void RetryLater();
    /// Logs a failure unless the last one logged had the same cause, and nothing has been saved since.
    void LogFailure(std::error_code cause, std::string_view message);

    DataFormat _format;
    std::filesystem::path _writePath;
    /// In the order of their latest requests: a newer value of a file goes to the back.
    std::vector<File> _unwritten;
    std::uint64_t _versions = 0;
    /// What each file that has been read or written holds.
    std::map<std::filesystem::path, std::string> _onDisk;
    double _retryTime = 0;
    /// Unreadable files that are still in their place, and must not be overwritten.
    std::set<std::filesystem::path> _damaged;
    /// A failure has been reported: the writer holds everything back until the files are handed over again.
    bool _failed = false;
    /// The cause of the last failure logged, until everything has reached the disk again.
    std::error_code _failure;
    std::unique_ptr<FileWriter> _writer;
};

/// The save files, in [MS-NRBF].
class MobileDataManager final : public FileDataManager {
public:
    /// In the data folder, with "{0}" for the key.
    static constexpr std::string_view FileName = "{0}data.bin";

    MobileDataManager() : FileDataManager(DataFormat::Binary, FileName) {}
};

/// The readable alternative.
class EditorDataManager final : public FileDataManager {
public:
    EditorDataManager();
};

/// The store that the game uses.
class GameDataManager final : public IDataManager {
public:
    Task<> Initialize() override { return _bridge.Initialize(); }
    DataFormat Format() const override { return _bridge.Format(); }
    void Read(std::string_view key, const Decoder& decode) override { _bridge.Read(key, decode); }
    bool Write(std::string_view key, std::string_view bytes) override { return _bridge.Write(key, bytes); }
    bool IsWriting() const { return _bridge.IsWriting(); }

private:
    MobileDataManager _bridge;
};

} // namespace Game
