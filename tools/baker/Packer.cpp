/*
 * Packs pictures by letting them come to rest, tallest first, in the column where they get
 * furthest up the texture. This is tried for a series of widths, and the layout with the smallest
 * area wins. Layouts are worked out from sizes alone; texels are copied once, at the end. Boxes
 * keep the order of the pictures passed in, whatever order they were placed in.
 */
#include "baker/Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

namespace tools {
namespace {

constexpr int Ring = 1;
constexpr int MaxSide = 4096;
constexpr int WidthStep = 64;

struct Layout {
    baked::Size size;
    std::vector<baked::Box> boxes;

    int Area() const { return size.width * size.height; }
};

/// The column at which something `width` wide comes to rest soonest, given how far each column is filled.
int BestColumn(std::span<const int> filled, int width) {
    // Apart from column 0, only columns where the level drops are tried: anywhere else, starting
    // one column further left is at least as good. With levels 5 5 2 2 3 and width 2, column 0
    // rests at 5 and column 2 at 2, so 2 wins. `width` must not exceed the number of columns.
    int best = 0;
    int bestLevel = std::ranges::max(filled.first(width));
    for (int x = 1; x + width <= std::ssize(filled); ++x)
        if (filled[x] < filled[x - 1] && filled[x] < bestLevel)
            if (const int level = std::ranges::max(filled.subspan(x, width)); level < bestLevel) {
                best = x;
                bestLevel = level;
            }
    return best;
}

Layout LayOut(const std::vector<Bitmap>& pictures, const std::vector<int>& order, int maxWidth) {
    Layout layout{{}, std::vector<baked::Box>(pictures.size())};
    std::vector<int> filled(maxWidth);
    for (const int index : order) {
        const baked::Size size = pictures[index].size;
        const int width = size.width + 2 * Ring;
        const int x = BestColumn(filled, width);
        const auto columns = std::span(filled).subspan(x, width);
        const int y = std::ranges::max(columns);
        const int bottom = y + size.height + 2 * Ring;
        // Gaps above a picture that spans uneven columns are given up, so one number per column is
        // enough.
        std::ranges::fill(columns, bottom);
        layout.boxes[index] = {x + Ring, y + Ring, size};
        layout.size = {std::max(layout.size.width, x + width), std::max(layout.size.height, bottom)};
    }
    return layout;
}

Layout SmallestLayout(const std::vector<Bitmap>& pictures) {
    std::vector<int> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Low pictures come last, when they can still fill the dips that tall ones left.
    std::ranges::sort(order, std::greater(), [&](int index) { return pictures[index].size.height; });
    int widest = 0;
    for (const Bitmap& picture : pictures)
        widest = std::max(widest, picture.size.width + 2 * Ring);

    std::optional<Layout> best;
    // Starting at the widest picture, ring included, keeps to what BestColumn needs. If that is
    // already over the limit, no layout is tried.
    for (int width = widest; width <= MaxSide; width += WidthStep) {
        Layout layout = LayOut(pictures, order, width);
        if (layout.size.height <= MaxSide && (!best || layout.Area() < best->Area()))
            best = std::move(layout);
    }
    if (!best)
        throw std::runtime_error("the pictures do not fit into one texture");
    return *best;
}

void Paste(const Bitmap& picture, const baked::Box& box, Bitmap& texture) {
    // Clamping repeats the edge: for a width of 10, x = -1 takes column 0 and x = 10 takes column
    // 9. It needs pictures of at least one texel.
    const auto [width, height] = picture.size;
    for (int y = -Ring; y < height + Ring; ++y)
        for (int x = -Ring; x < width + Ring; ++x)
            texture.At(box.x + x, box.y + y) =
                picture.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

} // namespace

PackedAtlas Pack(const std::vector<Bitmap>& pictures) {
    const Layout layout = SmallestLayout(pictures);
    PackedAtlas atlas{Bitmap(layout.size), layout.boxes};
    for (std::size_t i = 0; i < pictures.size(); ++i)
        Paste(pictures[i], atlas.boxes[i], atlas.texture);
    return atlas;
}

} // namespace tools
