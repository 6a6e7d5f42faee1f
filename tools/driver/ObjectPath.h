#pragma once

#include "engine/scene/GameObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace tools {

/// The first active object that `path` names; null if there is none. A path is names joined by "/", each a
/// descendant of the one before at any depth; "name[2]" is the third match.
engine::GameObject* FindByPath(std::string_view path);

/// The names from the scene down to the object.
std::string PathOf(const engine::GameObject& object);

/// What the object's label says, or else the first label below it, without tags.
std::optional<std::string> TextOf(const engine::GameObject& object);

/// With each line break written as "\n".
std::string OnOneLine(std::string_view text);

/// The active objects, one a line, indented, with labels' texts.
std::string DescribeTree();

} // namespace tools
