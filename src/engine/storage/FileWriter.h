#pragma once

#include "engine/storage/Files.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

/// Replaces files on a thread of its own, one at a time in the order in which they were handed over, so
/// that the main loop never waits for the disk to sync. Once a file has failed it writes nothing more
/// until `Resume`: a file must never reach the disk ahead of one that was asked for earlier.
class FileWriter {
public:
    struct Done {
        std::filesystem::path path;
        std::string bytes;
        std::uint64_t version = 0;
        /// Empty if the file was written.
        std::string error;
        std::error_code cause;
    };
    using Report = std::function<void(Done done)>;

    /// `report` is called on the main loop, from `Deliver` or `Settle`, for each file written or failed;
    /// not through `MainLoop`, so that `Settle` can report at once.
    explicit FileWriter(Report report);
    /// Finishes the file under way and drops the rest: without `Settle` first, as good as a kill.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// A file that is still waiting at the back of the queue takes the new bytes in its place; behind
    /// others, the new bytes join the back, and the older ones are written first.
    void Write(std::filesystem::path path, std::string bytes, std::uint64_t version);
    /// After a failure has been reported: drops what waits, and writes what is handed over from now on.
    void Resume();
    /// Reports what has been done since the last time.
    void Deliver();
    /// Waits until everything handed over has been written or held back, then delivers.
    void Settle();

private:
    struct Job {
        Done file;
        DiskFaults faults;
    };

    void Work(const std::stop_token& stop);
    bool IsIdle() const { return !_busy && (_waiting.empty() || _held); }

    Report _report;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _waiting;
    std::vector<Done> _done;
    bool _busy = false;
    bool _held = false;
    std::jthread _thread; // last: it stops and joins before the rest goes
};

} // namespace engine
