#pragma once

#include "sdk/analytics/EventAnalytics.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace sdk {

/// analytics.jsonl in the data folder: one JSON object a line, with "time" (epoch seconds), "service",
/// "event" and "parameters". When it is full it becomes analytics.1.jsonl, in place of the one before.
class EventJournal {
public:
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    EventJournal();

    /// Whether no earlier run has left a journal.
    bool IsFirstRun() const { return _isFirstRun; }

    /// An event that cannot be written is dropped: statistics are never worth stopping the game for.
    void Append(std::string_view service, std::string_view event, const EventParameters& parameters);

private:
    bool MakeRoom(std::size_t bytes) const;
    bool Write(const std::string& line);
    /// A write cut short by a full disk leaves part of a line, onto which the next would be glued.
    bool CutOffTornLine();

    std::filesystem::path _path;
    std::filesystem::path _previousPath;
    bool _isFirstRun;
    bool _isFailing = false;
    /// Of the journal before a write that failed and is still to be cut off.
    std::optional<std::uintmax_t> _wholeSize;
};

} // namespace sdk
