#include "engine/storage/FileWriter.h"

#include "engine/core/Engine.h"

#include <system_error>

namespace engine {

FileWriter::FileWriter(Report report)
    : _report(std::move(report)), _thread([this](const std::stop_token& stop) { Work(stop); }) {}

FileWriter::~FileWriter() = default;

void FileWriter::Write(std::filesystem::path path, std::string bytes, std::uint64_t version) {
    // The faults of the moment it was asked for: a test sets them on the main loop.
    Job job{{std::move(path), std::move(bytes), version, {}, {}},
            Engine::Exists() ? Singleton<DiskFaults>() : DiskFaults()};
    {
        const std::scoped_lock lock(_mutex);
        // Only the last may be replaced: a copy that jumped ahead of a file handed over after the one it
        // replaces would reach the disk first.
        if (!_waiting.empty() && _waiting.back().file.path == job.file.path)
            _waiting.back() = std::move(job);
        else
            _waiting.push_back(std::move(job));
    }
    _changed.notify_all();
}

void FileWriter::Resume() {
    {
        const std::scoped_lock lock(_mutex);
        _waiting.clear();
        _held = false;
    }
    _changed.notify_all();
}

void FileWriter::Deliver() {
    std::vector<Done> done;
    {
        const std::scoped_lock lock(_mutex);
        done = std::exchange(_done, {});
    }
    for (Done& file : done)
        _report(std::move(file));
}

void FileWriter::Settle() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return IsIdle(); });
    }
    Deliver();
}

void FileWriter::Work(const std::stop_token& stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, stop, [this] { return !_held && !_waiting.empty(); });
            if (stop.stop_requested())
                return;
            job = std::move(_waiting.front());
            _waiting.pop_front();
            _busy = true;
        }
        try {
            ReplaceFile(job.file.path, job.file.bytes, job.faults);
        } catch (const std::system_error& error) {
            job.file.error = error.what();
            job.file.cause = error.code();
        }
        {
            const std::scoped_lock lock(_mutex);
            _held = !job.file.error.empty();
            _busy = false;
            _done.push_back(std::move(job.file));
        }
        _changed.notify_all();
    }
}

} // namespace engine
