/*
 * Loads the font's baked atlas and draws glyphs from it through a painter. A glyph is its index in
 * `_glyphs`, and the code points, the ASCII table and the kerning rows all use that same index.
 * `Draw` looks up the shape of each part and picks the image baked at the given size.
 */
#include "engine/render/Font.h"

#include "engine/core/Engine.h"
#include "engine/render/Atlases.h"

#include <algorithm>
#include <span>

namespace engine {

const Font& Font::Current() {
    return Singleton<Font>();
}

Font::Font() {
    const auto file = Atlases::Read(baked::FontName, ".glyphs");
    if (!file)
        throw std::runtime_error("The font's atlas is missing");
    baked::Reader reader(*file);
    // The lists must be taken in the order they were written, for the reader only moves forward.
    _textureSize = reader.Take<baked::Size>();
    _shapes = reader.TakeList<baked::Shape>();
    _glyphs = reader.TakeList<baked::Glyph>();
    _codePoints.reserve(_glyphs.size());
    _ascii.fill(-1);
    for (const baked::Glyph& glyph : _glyphs) {
        // If a code point came twice, its first glyph would keep it, as in the binary search of
        // `Find`.
        if (glyph.codePoint < _ascii.size() && _ascii[glyph.codePoint] < 0)
            _ascii[glyph.codePoint] = static_cast<std::int16_t>(_codePoints.size());
        _codePoints.push_back(glyph.codePoint);
    }
    _kerning = reader.TakeList<std::int16_t>();
    _texture = Atlases::Current().AddTexture(baked::FontName);
}

std::optional<int> Font::Find(char32_t codePoint) const {
    if (codePoint < _ascii.size())
        return _ascii[codePoint] < 0 ? std::nullopt : std::optional<int>(_ascii[codePoint]);
    // Needs the glyphs sorted by code point.
    const auto found = std::ranges::lower_bound(_codePoints, codePoint);
    if (found == _codePoints.end() || *found != codePoint)
        return std::nullopt;
    return static_cast<int>(found - _codePoints.begin());
}

std::size_t Font::BestSize(float pixelsPerEm) {
    // Linear filtering blurs a glyph that is drawn near its baked size, and frays it below half of that.
    constexpr float LeastTexelsPerPixel = 1.35f;
    // At 40 pixels to an em the goal is 54 texels, so 22, 32 and 46 are passed over and 68 is
    // taken. The largest size serves anything beyond.
    std::size_t size = 0;
    while (size + 1 < baked::FontSizes.size() &&
           static_cast<float>(baked::FontSizes[size]) < pixelsPerEm * LeastTexelsPerPixel)
        ++size;
    return size;
}

void Font::Draw(const Painter& painter, int glyph, Vec2 origin, Layer layer, std::size_t size) const {
    const float texel = 1 / static_cast<float>(baked::FontSizes[size]);
    for (const baked::Glyph::Part& part : std::span(_glyphs[glyph].parts).first(_glyphs[glyph].partCount)) {
        const baked::Shape& shape = _shapes[part.shape];
        const auto& [box, left, top] = (layer == Layer::Fill ? shape.fill : shape.outline)[size];
        // `top` is the upper edge with y up, so the height comes off to reach the bottom left
        // corner.
        const Vec2 corner = origin + Vec2(part.x, part.y) + Vec2(left, top - box.size.height) * texel;
        painter.DrawRect(_texture, {corner, corner + Vec2(box.size.width, box.size.height) * texel},
                         UvOf(box, _textureSize));
    }
}

} // namespace engine
