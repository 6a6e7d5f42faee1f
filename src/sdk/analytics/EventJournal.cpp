#include "sdk/analytics/EventJournal.h"

#include "engine/core/Engine.h"

#include <fstream>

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
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool Exists(const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown);
}

} // namespace

EventJournal::EventJournal()
    : _path(engine::DataDir() / "analytics.jsonl"), _previousPath(engine::DataDir() / "analytics.1.jsonl"),
      _isFirstRun(!Exists(_path) && !Exists(_previousPath)) {}

void EventJournal::Append(std::string_view service, std::string_view event,
                          const EventParameters& parameters) {
    const std::string line = ToLine(service, event, parameters);
    const bool failed = !CutOffTornLine() || !MakeRoom(line.size()) || !Write(line);
    if (failed && !_isFailing)
        engine::Log::Warning("Cannot write {0}; its events are dropped", _path.string());
    _isFailing = failed;
}

bool EventJournal::MakeRoom(std::size_t bytes) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    if (error || size + bytes <= MaxBytes)
        return true;
    std::filesystem::rename(_path, _previousPath, error);
    return !error;
}

bool EventJournal::Write(const std::string& line) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(_path, unknown);
    if (std::ofstream file(_path, std::ios::app | std::ios::binary); file << line << std::flush)
        return true;
    _wholeSize = unknown ? 0 : size;
    CutOffTornLine();
    return false;
}

bool EventJournal::CutOffTornLine() {
    std::error_code error;
    if (_wholeSize && std::filesystem::is_regular_file(_path, error))
        std::filesystem::resize_file(_path, *_wholeSize, error);
    if (!error)
        _wholeSize.reset();
    return !_wholeSize;
}

} // namespace sdk
