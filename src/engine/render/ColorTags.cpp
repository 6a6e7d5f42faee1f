/*
 * Recognises colour tags at the front of a text and moves the view past them. A tag that is not
 * well formed leaves the view untouched, so the caller still sees its characters.
 */
#include "engine/render/ColorTags.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x00ff00}, {"orange", 0xff8000},
    {"purple", 0xa020f0}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffeb04},
};

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() > 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    for (const auto& [name, rgb] : NamedColors)
        if (text == name)
            return Color::Hex(rgb);

    const char* const end = text.data() + text.size();
    std::uint32_t value = 0;
    // A lone # or too many digits also gets through here, and is turned away by the length checks
    // below.
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    if (text.size() == std::string_view("#RRGGBB").size())
        return Color::Hex(value);
    // #ff800080 gives the colour ff8000 with an alpha of 128/255.
    if (text.size() == std::string_view("#RRGGBBAA").size())
        return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
    return std::nullopt;
}

} // namespace

std::optional<ColorTag> TakeColorTag(std::string_view& text) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    if (text.starts_with(Closing)) {
        text.remove_prefix(Closing.size());
        return ColorTag{};
    }
    if (!text.starts_with(Opening))
        return std::nullopt;
    const std::size_t end = text.find('>');
    // Without a '>' the length wraps to a huge one, which `substr` cuts to the text's end. The
    // check of `end` then refuses the tag.
    const auto color = ParseColor(text.substr(Opening.size(), end - Opening.size()));
    if (end == std::string_view::npos || !color)
        return std::nullopt;
    text.remove_prefix(end + 1);
    return ColorTag{color};
}

} // namespace engine
