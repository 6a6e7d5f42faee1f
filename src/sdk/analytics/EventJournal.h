#pragma once

#include "engine/storage/Files.h"
#include "sdk/analytics/EventAnalytics.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace sdk {

/// analytics.jsonl in the data folder: one JSON object a line, with "time" (epoch seconds), "service",
/// "event" and "parameters". When it is full it becomes analytics.1.jsonl, in place of the one before.
/// What is planted at its name in place of a file is set aside with a warning.
class EventJournal {
public:
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    EventJournal();

    /// Whether no earlier run has left a journal.
    bool IsFirstRun() const { return _isFirstRun; }

    /// An event that cannot be written is dropped: statistics are never worth stopping the game for.
    void Append(std::string_view service, std::string_view event, const EventParameters& parameters);

private:
    /// Moves a full journal aside first. A write cut short by a full disk would leave part of a line, onto
    /// which the next would be glued: it is cut off. Throws `std::system_error`.
    void Write(const std::string& line);
    /// A link or a pipe in the journal's place is set aside, never written through or waited on.
    engine::AppendedFile Open() const;

    std::filesystem::path _path;
    std::filesystem::path _previousPath;
    bool _isFirstRun;
    bool _isFailing = false;
    /// Of the journal before a write that failed and is still to be cut off.
    std::optional<std::uintmax_t> _wholeSize;
};

} // namespace sdk
