#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Without white space at either end.
std::string_view Trim(std::string_view text);

/// The number that the whole text spells, apart from white space around it, if it fits in `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes the first code point off a UTF-8 text that is not empty. A bad byte gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

/// The bytes of each code point of a UTF-8 text. They point into `text`.
std::vector<std::string_view> SplitCodePoints(std::string_view text);

} // namespace engine
