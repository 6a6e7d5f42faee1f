#pragma once

#include "Game/Prelude.h"
#include "engine/core/EnumNames.h"

#include <vector>

namespace Game {

/// The names in a comma-separated list. They point into it.
std::vector<std::string_view> SplitNames(std::string_view list);

} // namespace Game

/// Declares an enumeration that counts up from 0 together with its table of names (see `NamedEnum`), so
/// that the two cannot drift apart.
#define VANTRELO_NAMED_ENUM(Name, ...)                                                                       \
    enum class Name { __VA_ARGS__ };                                                                         \
    inline std::span<const std::string_view> EnumNames(Name) {                                               \
        static const auto names = ::Game::SplitNames(#__VA_ARGS__);                                          \
        return names;                                                                                        \
    }                                                                                                        \
    static_assert(::engine::NamedEnum<Name>)
