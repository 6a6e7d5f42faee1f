#pragma once

#include "engine/render/BakedFormat.h"
#include "engine/render/Painter.h"

namespace engine {

/// The game's one font, from its baked atlas. Lengths are in em, and a glyph is a place in the font's list.
class Font {
public:
    static constexpr float LineHeight = 1.2f;
    static constexpr float CapHeight = 0.7f;

    enum class Layer { Outline, Fill };

    static const Font& Current();
    /// Throws if the atlas is missing.
    Font();

    std::optional<int> Find(char32_t codePoint) const;
    float Advance(int glyph) const { return _glyphs[glyph].advance; }
    float Kerning(int left, int right) const {
        return static_cast<float>(_kerning[left * _glyphs.size() + right]) * baked::KerningUnit;
    }

    /// Which of the baked sizes looks best when an em covers that many pixels of the screen.
    static std::size_t BestSize(float pixelsPerEm);
    /// `painter` draws in em, and `origin` is on the baseline.
    void Draw(const Painter& painter, int glyph, Vec2 origin, Layer layer, std::size_t size) const;

private:
    TextureId _texture = 0;
    baked::Size _textureSize;
    std::vector<baked::Shape> _shapes;
    std::vector<baked::Glyph> _glyphs;
    /// Those of the glyphs, in the same order, so that a search reads a few cache lines and not one a step.
    std::vector<char32_t> _codePoints;
    /// The glyph of each ASCII code point, -1 where the font has none. Most letters of a text are ASCII.
    std::array<std::int16_t, 128> _ascii{};
    std::vector<std::int16_t> _kerning;
};

} // namespace engine
