#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>

namespace engine {

/// An enumeration that counts up from 0 and has, in its own namespace, its one table of names:
/// `std::span<const std::string_view> EnumNames(ItemTag);`
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value) } -> std::convertible_to<std::span<const std::string_view>>;
};

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(EnumNames(E{}).size());
}

template <NamedEnum E>
bool IsDefined(E value) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) < EnumCount<E>();
}

/// Empty for a value that is not a member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return IsDefined(value) ? EnumNames(value)[static_cast<std::size_t>(value)] : std::string_view();
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::span<const std::string_view> names = EnumNames(E{});
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<E>(found - names.begin()));
}

/// Every member, in order.
template <NamedEnum E>
auto EnumValues() {
    return std::views::iota(0, EnumCount<E>()) |
           std::views::transform([](int i) { return static_cast<E>(i); });
}

} // namespace engine
