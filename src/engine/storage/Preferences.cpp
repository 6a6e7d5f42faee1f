/*
 * Keeps the texts in a map that is read once, in the constructor, and written back whole as JSON.
 * SetString only raises two flags: the end of the frame clears _changedThisFrame and saves, while
 * _unsaved stays up until a write succeeds, so that the Flush phase can try again.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::filesystem::path FilePath() {
    return DataDir() / "preferences.json";
}

} // namespace

Preferences& Preferences::Current() {
    return Singleton<Preferences>();
}

Preferences::Preferences() {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Error("The preferences cannot be read: {}", error.what());
        try {
            Log::Warning("They were set aside as {}", SetAside(FilePath()).string());
        } catch (const std::system_error& renameError) {
            Log::Error("They cannot be set aside: {}", renameError.what());
        }
    }
    Engine::Current().On(Phase::Flush, [this] { Save(); });
    Engine::Current().On(Phase::EndOfFrame, [this] {
        // The flag is cleared whether or not the save works, so a failing disk is not tried again
        // every frame, only after another change or at a flush.
        if (std::exchange(_changedThisFrame, false))
            Save();
    });
}

std::string Preferences::GetString(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

void Preferences::SetString(std::string key, std::string value) {
    _values.insert_or_assign(std::move(key), std::move(value));
    _changedThisFrame = _unsaved = true;
}

void Preferences::Load() {
    // A missing file leaves the map empty and is no error. The map is assigned only after parsing
    // and conversion have both succeeded.
    if (const auto text = ReadFile(FilePath()))
        _values = nlohmann::json::parse(*text).get<decltype(_values)>();
}

void Preferences::Save() {
    if (!_unsaved)
        return;
    try {
        // Broken UTF-8 in one value must not keep every later change from being written.
        const auto text =
            nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        ReplaceFile(FilePath(), text + '\n');
        _unsaved = false;
    } catch (const std::exception& error) {
        Log::Error("The preferences cannot be written: {}", error.what());
    }
}

} // namespace engine
