#pragma once

#include "Game/Manager/Saves/SavedRecord.h"

#include <cstdint>
#include <map>

// The records that a service writes by itself, at each change. Each is its service's `InternalData`.
namespace Game {

struct CountdownData {
    /// When each countdown ends, in Unix seconds.
    std::map<std::string, std::int64_t, std::less<>> Data;

    bool operator==(const CountdownData&) const = default;

    /// Throws `std::out_of_range` for an end that no clock can reach.
    void Validate() const;

    static constexpr std::string_view ClassName = "Game.Manager.Times.DefaultManagerDateTime+InternalData";

    static void Fields(auto& self, auto visit) { visit("Data", self.Data); }
};

struct SoundData {
    /// The volume of the effects.
    float av = 1;
    /// The volume of the music.
    float mv = 1;

    bool operator==(const SoundData&) const = default;

    /// Throws `std::out_of_range` for a volume that is not a number.
    void Validate() const;

    static constexpr std::string_view ClassName = "Game.Manager.Sounds.DefaultManagerSound+InternalData";

    static void Fields(auto& self, auto visit) {
        visit("av", self.av);
        visit("mv", self.mv);
    }
};

struct LanguageData {
    int code = 0;

    bool operator==(const LanguageData&) const = default;

    static constexpr std::string_view ClassName =
        "Game.Manager.Languages.DefaultManagerLanguages+InternalData";

    static void Fields(auto& self, auto visit) { visit("code", self.code); }
};

} // namespace Game
