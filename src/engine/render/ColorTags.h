#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

struct ColorTag {
    /// None for a closing tag.
    std::optional<Color> opens;
};

/// Takes a colour tag off the front of `text`, if one is there. Anything else is ordinary text.
std::optional<ColorTag> TakeColorTag(std::string_view& text);

} // namespace engine
