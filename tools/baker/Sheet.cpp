/*
 * Reads the sprites off an SVG's text by collecting the opening tags of its svg elements and
 * searching them for attributes. The first tag is the sheet itself, and each later one with an id
 * is a sprite on it; if there are none, the whole sheet is one sprite. Pixels become texels on the
 * way, and they must be whole.
 */
#include "baker/Sheet.h"

#include <cmath>
#include <optional>
#include <regex>
#include <sstream>

namespace tools {
namespace {

namespace baked = engine::baked;

/// The opening tag of each `svg` element, outside comments.
std::vector<std::string> SvgTags(std::string_view svg) {
    std::vector<std::string> tags;
    for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at)) {
        const std::string_view rest = svg.substr(at);
        const std::size_t end = svg.find(rest.starts_with("<!--") ? "-->" : ">", at);
        // The tag is kept without its `>`, which the message in Numbers puts back. If no end is
        // found, the tag runs to the end of the text and the loop stops.
        if (rest.starts_with("<svg"))
            tags.emplace_back(svg.substr(at, end - at));
        at = end;
    }
    return tags;
}

// The white space before the name keeps `width` from matching inside `stroke-width`.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    std::smatch match;
    if (!std::regex_search(tag, match, std::regex("\\s" + name + "=[\"']([^\"']*)")))
        return std::nullopt;
    return match[1];
}

template <std::size_t Count>
std::array<float, Count> Numbers(const std::string& tag, const std::string& name) {
    // A missing attribute reads as no text, so it fails at the first number just as a malformed
    // one does. Numbers must be parted by white space: `0 0 24 24` works, `0,0,24,24` throws.
    std::istringstream text(Attribute(tag, name).value_or(""));
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        if (!(text >> number))
            throw std::runtime_error("bad or missing " + name + " in " + tag + ">");
    return numbers;
}

// The check comes before scaling, so 10.5 is refused even if the scale would make it whole.
int Texels(float pixels) {
    if (pixels != std::round(pixels))
        throw std::runtime_error("a place or size is not a whole number: " + std::to_string(pixels));
    return static_cast<int>(pixels) * baked::Scale;
}

/// The sprite that an element's view box shows.
baked::Sprite SpriteOf(const std::string& tag, const std::string& name) {
    const auto [left, top, width, height] = Numbers<4>(tag, "viewBox");
    baked::Sprite sprite{.box = {0, 0, {Texels(width), Texels(height)}}, .left = left, .top = top};
    // At least one character must stay free, as the name is later read as zero-terminated text.
    if (name.size() >= sprite.name.size())
        throw std::runtime_error("the name " + name + " is too long");
    name.copy(sprite.name.data(), name.size());
    if (Attribute(tag, "data-border"))
        sprite.border = Numbers<4>(tag, "data-border");
    return sprite;
}

// A child's place is given in the root's coordinates, which start at the root's view box: with a
// left edge of -10, x = 5 is 15 pixels into the sheet.
baked::Sprite ChildOf(const baked::Sprite& root, const std::string& tag, const std::string& name) {
    baked::Sprite sprite = SpriteOf(tag, name);
    const auto number = [&](const char* attribute) { return Numbers<1>(tag, attribute)[0]; };
    sprite.box.x = Texels(number("x") - root.left);
    sprite.box.y = Texels(number("y") - root.top);
    // With equal sizes, the view box neither shrinks nor enlarges the sprite on the sheet.
    if (Texels(number("width")) != sprite.box.size.width ||
        Texels(number("height")) != sprite.box.size.height)
        throw std::runtime_error("the viewBox of " + name + " does not have its size");
    return sprite;
}

} // namespace

Sheet Sheet::Parse(std::string_view svg, const std::string& name) {
    const std::vector<std::string> tags = SvgTags(svg);
    if (tags.empty())
        throw std::runtime_error("there is no svg element");
    const baked::Sprite root = SpriteOf(tags.front(), name);
    Sheet sheet{root.box.size, {}};
    for (std::size_t i = 1; i < tags.size(); ++i)
        if (const auto id = Attribute(tags[i], "id"))
            sheet.sprites.push_back(ChildOf(root, tags[i], name + "/" + *id));
    if (sheet.sprites.empty())
        sheet.sprites.push_back(root);
    return sheet;
}

} // namespace tools
