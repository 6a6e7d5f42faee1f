/*
 * Appends analytics events to a file, one line of JSON each, and keeps one older file beside it.
 * Append builds the line and absorbs system errors, while Write trims, rotates and appends to the
 * file that Open supplies. If a partial line cannot be cut off, _wholeSize carries the good length
 * to the next Write.
 */
#include "sdk/analytics/EventJournal.h"

#include "engine/core/Engine.h"

#include <system_error>

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using Json = nlohmann::ordered_json;

std::string ToLine(std::string_view service, std::string_view event, const EventParameters& parameters) {
    Json values = Json::object();
    for (const EventParameter& parameter : parameters)
        values[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
    const auto time = std::chrono::floor<std::chrono::seconds>(engine::Time::Wall().time_since_epoch());
    const Json line{{"time", time.count()}, {"service", service}, {"event", event}, {"parameters", values}};
    // Without the replacement, bad UTF-8 would make dump throw an error that Append does not
    // catch. Line breaks inside values are escaped, so an event stays on one line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool Exists(const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown);
}

} // namespace

// Both files are checked because only the older one exists between the rename in Write and the
// reopening. The paths have to be declared before _isFirstRun, which reads them.
EventJournal::EventJournal()
    : _path(engine::DataDir() / "analytics.jsonl"), _previousPath(engine::DataDir() / "analytics.1.jsonl"),
      _isFirstRun(!Exists(_path) && !Exists(_previousPath)) {}

void EventJournal::Append(std::string_view service, std::string_view event,
                          const EventParameters& parameters) {
    const std::string line = ToLine(service, event, parameters);
    bool failed = false;
    try {
        Write(line);
    } catch (const std::system_error&) {
        failed = true;
    }
    // Warns at the first of several failures in a row; a success rearms it.
    if (failed && !_isFailing)
        engine::Log::Warning("Cannot write {0}; its events are dropped", _path.string());
    _isFailing = failed;
}

void EventJournal::Write(const std::string& line) {
    engine::AppendedFile file = Open();
    if (_wholeSize) {
        file.CutTo(*_wholeSize);
        _wholeSize.reset();
    }
    if (file.Size() + line.size() > MaxBytes) {
        // A rename replaces whatever stands at the new name, and follows no link there.
        std::filesystem::rename(_path, _previousPath);
        file = Open();
    }
    const std::uintmax_t size = file.Size();
    try {
        file.Append(line);
    } catch (const std::system_error&) {
        // Set before the cut, so that it stays set if the cut throws too.
        _wholeSize = size;
        try {
            file.CutTo(size);
            _wholeSize.reset();
        } catch (const std::system_error&) {
            // Left to be cut off before the next event.
        }
        throw;
    }
}

engine::AppendedFile EventJournal::Open() const {
    try {
        return engine::AppendedFile(_path);
    } catch (const std::system_error&) {
        if (!engine::IsPlanted(_path))
            throw;
    }
    // SetAside does its work as an argument of this warning, and has to run before the path is
    // opened again.
    engine::Log::Warning("{0} is not a regular file: it is set aside as {1}, and a new journal begun",
                         _path.string(), engine::SetAside(_path).string());
    return engine::AppendedFile(_path);
}

} // namespace sdk
