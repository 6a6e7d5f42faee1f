/*
 * Cuts text into views of the caller's buffer, which must outlive them, and decodes UTF-8 from the
 * front, where the bytes consumed mark the bounds of a code point.
 */
#include "engine/core/Text.h"

#include <bit>

namespace engine {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, so empty text still gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. None means ASCII,
    // and a single one is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;
    // For three bytes the mask is 0x0F: E2 82 AC gives 0x2, 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and leads the next code point.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint;
}

std::vector<std::string_view> SplitCodePoints(std::string_view text) {
    std::vector<std::string_view> codePoints;
    while (!text.empty()) {
        const std::string_view before = text;
        TakeCodePoint(text);
        codePoints.push_back(before.substr(0, before.size() - text.size()));
    }
    return codePoints;
}

} // namespace engine
