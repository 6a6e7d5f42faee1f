#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Texts by key, kept in preferences.json in the data folder. A change is written at the end of its
/// frame; a write that fails is tried again when the app is paused. A damaged file is set aside.
class Preferences {
public:
    static Preferences& Current();
    Preferences();

    /// Empty if there is none.
    std::string GetString(std::string_view key) const;
    void SetString(std::string key, std::string value);

private:
    void Load();
    void Save();

    std::map<std::string, std::string, std::less<>> _values;
    bool _changedThisFrame = false;
    bool _unsaved = false;
};

} // namespace engine
