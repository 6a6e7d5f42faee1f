#pragma once

#include "Game/Prelude.h"
#include "engine/core/EnumNames.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {

/// A shipped data table. Throws if it is missing or is not JSON.
nlohmann::json LoadJsonResource(std::string_view path);

/// For a name in a shipped table: throws if no member bears it.
template <NamedEnum E>
E RequireEnum(const std::string& name) {
    if (const auto member = ParseEnum<E>(name))
        return *member;
    throw std::invalid_argument("Unknown name: " + name);
}

} // namespace Game
