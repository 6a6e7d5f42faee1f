/*
 * Parses pixel sizes and fits the game's picture into a window, with bars where the shape is too
 * wide or too tall.
 */
#include "engine/window/Picture.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxSide = 8192;
constexpr PixelSize Widest{600, 960};
constexpr PixelSize Narrowest{9, 21};

} // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    // Text that is not a number becomes 0, which the range check refuses.
    const int width = ParseNumber<int>(sides[0]).value_or(0);
    const int height = ParseNumber<int>(sides[1]).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide)
        return std::nullopt;
    return PixelSize{width, height};
}

Picture Picture::Within(PixelSize window) {
    // A window of 1920x1080 gives 675x1080 with 622 at the left; one of 400x1200 gives 400x933
    // with 133 at the top.
    const int width = std::max(1, std::min(window.width, window.height * Widest.width / Widest.height));
    const int height =
        std::max(1, std::min(window.height, window.width * Narrowest.height / Narrowest.width));
    return {(window.width - width) / 2, (window.height - height) / 2, {width, height}};
}

} // namespace engine
