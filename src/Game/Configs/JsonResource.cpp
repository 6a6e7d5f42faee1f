/*
 * Fetches a table's text by its path and parses it anew on every call, so callers keep the result.
 */
#include "Game/Configs/JsonResource.h"

#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

namespace Game {

nlohmann::json LoadJsonResource(std::string_view path) {
    if (const auto text = Resources::Text(path))
        return nlohmann::json::parse(*text);
    throw std::runtime_error("Missing resource: " + std::string(path));
}

} // namespace Game
