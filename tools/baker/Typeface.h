#pragma once

#include "baker/Bitmap.h"

#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace tools {

/// White, with its coverage as alpha and a clear rim.
struct GlyphPicture {
    Bitmap bitmap;
    /// The top left corner, in texels from the glyph's origin, y up.
    int left = 0;
    int top = 0;
};

/// A TrueType font. Lengths are in em, and glyphs go by the font's own numbers.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    /// Throws if the font has none.
    int GlyphOf(char32_t codePoint) const;
    float Advance(int glyph) const;
    /// The glyphs that it is put together from, or itself; none if it is blank.
    std::vector<baked::Glyph::Part> PartsOf(int glyph) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphPicture Render(int glyph, int texelsPerEm) const;

private:
    float ToEm(long units) const;

    std::shared_ptr<FT_LibraryRec_> _library;
    FT_FaceRec_* _face = nullptr; ///< owned by the library
    std::shared_ptr<hb_font_t> _shaper;
    std::shared_ptr<hb_buffer_t> _pair;
};

/// The picture, grown by `radius` texels on all sides.
GlyphPicture Outlined(const GlyphPicture& fill, float radius);

} // namespace tools
