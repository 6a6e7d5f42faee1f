#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Game {

/// The root of a save file. Beside its `ClassName` it has `Fields(self, visit)`, which calls
/// `visit(name, field)` for each field. These names, their order and their types are the file format.
template <class T>
concept SavedRecord = requires {
    { T::ClassName } -> std::convertible_to<std::string_view>;
};

/// One [MS-NRBF] stream.
template <SavedRecord T>
std::string ToBinary(const T& record);

/// Throws if the bytes are not this record, or hold a value that the game could not play with.
template <SavedRecord T>
void FromBinary(std::string_view bytes, T& record);

template <SavedRecord T>
void to_json(nlohmann::json& json, const T& record);

/// Throws as `FromBinary` does.
template <SavedRecord T>
void from_json(const nlohmann::json& json, T& record);

} // namespace Game
