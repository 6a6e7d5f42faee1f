/*
 * Reads a font through two libraries: FreeType finds, takes apart and renders glyphs, while
 * HarfBuzz measures advances and kerning. Both open the same file, so a glyph number from one is
 * good for the other. The const methods still change shared state, namely the face's current size
 * and loaded glyph and the pair buffer, so calls on one object must not overlap in time.
 */
#include "baker/Typeface.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <hb.h>

namespace tools {
namespace {

// Clear texels are white too, so that filtering at a glyph's edge fades its alpha without
// darkening its colour.
constexpr Texel ClearWhite{255, 255, 255, 0};

void Check(FT_Error error, const std::string& what) {
    if (error != 0)
        throw std::runtime_error("cannot " + what);
}

/// A blank picture for something of that place and size, with `margin` texels around it.
GlyphPicture Blank(int left, int top, baked::Size size, int margin) {
    // With y up, a margin moves the corner left and up: left 3 and top 20 with a margin of 1
    // become 2 and 21.
    return {Bitmap({size.width + 2 * margin, size.height + 2 * margin}, ClearWhite), left - margin,
            top + margin};
}

/// Paints a disc with a soft rim, which reaches less far where its source is only partly covered.
void Stamp(Bitmap& bitmap, int x, int y, float radius, float coverage) {
    // Outlined rounds its margin up in the same way, which keeps each disc inside the bitmap.
    const int reach = static_cast<int>(std::ceil(radius));
    for (int v = -reach; v <= reach; ++v)
        for (int u = -reach; u <= reach; ++u) {
            const float distance = std::sqrt(static_cast<float>(u * u + v * v));
            // With radius 2.5 and full coverage, a texel 2 away gets 1 and one 3 away gets 0.5;
            // with half coverage, the latter gets 0.
            const float alpha = std::clamp(radius + coverage - distance, 0.f, 1.f);
            std::uint8_t& painted = bitmap.At(x + u, y + v).a;
            // Taking the maximum keeps overlapping discs from adding up, and makes their order
            // irrelevant.
            painted = std::max(painted, static_cast<std::uint8_t>(alpha * 255));
        }
}

} // namespace

Typeface::Typeface(const std::filesystem::path& file) : _pair(hb_buffer_create(), hb_buffer_destroy) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start FreeType");
    // Owned before the font is opened, so that the library is released if that throws.
    _library.reset(library, FT_Done_FreeType);
    Check(FT_New_Face(library, file.c_str(), 0, &_face), "open the font " + file.string());

    // HarfBuzz counts references: the font holds on to the face and the face to the blob, so these
    // two may go at the end of the constructor.
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    // A new font's scale is its units per em, so advances come in font units, as ToEm expects.
    _shaper.reset(hb_font_create(face.get()), hb_font_destroy);
}

int Typeface::GlyphOf(char32_t codePoint) const {
    // FreeType answers 0 for a character that the font does not have.
    const FT_UInt glyph = FT_Get_Char_Index(_face, codePoint);
    if (glyph == 0)
        throw std::runtime_error("the font lacks code point " + std::to_string(codePoint));
    return static_cast<int>(glyph);
}

float Typeface::Advance(int glyph) const {
    return ToEm(hb_font_get_glyph_h_advance(_shaper.get(), glyph));
}

std::vector<baked::Glyph::Part> Typeface::PartsOf(int glyph) const {
    // Without recursion, a composite stays a list of parts and lengths stay in font units, so no
    // size need be set first.
    Check(FT_Load_Glyph(_face, glyph, FT_LOAD_NO_RECURSE), "load a glyph");
    const FT_GlyphSlot slot = _face->glyph;
    const std::vector<baked::Glyph::Part> whole{{glyph, 0, 0}};
    if (slot->format != FT_GLYPH_FORMAT_COMPOSITE)
        return slot->outline.n_points > 0 ? whole : decltype(whole)();

    constexpr FT_UInt Distorted = FT_SUBGLYPH_FLAG_SCALE | FT_SUBGLYPH_FLAG_XY_SCALE | FT_SUBGLYPH_FLAG_2X2;
    std::vector<baked::Glyph::Part> parts;
    for (FT_UInt i = 0; i < slot->num_subglyphs; ++i) {
        FT_Int part = 0, x = 0, y = 0;
        FT_UInt flags = 0;
        FT_Matrix matrix;
        Check(FT_Get_SubGlyph_Info(slot, i, &part, &flags, &x, &y, &matrix), "take a glyph apart");
        // A part here is just a shape and an offset. If one is scaled or turned, or is placed by
        // matching points, the glyph is used whole.
        if ((flags & Distorted) || !(flags & FT_SUBGLYPH_FLAG_ARGS_ARE_XY_VALUES))
            return whole;
        parts.push_back({part, ToEm(x), ToEm(y)});
    }
    return parts;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    const std::uint32_t text[] = {left, right};
    // Without this, a pair such as `fi` could become a single glyph and have no kerning to
    // measure.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, 2};
    hb_buffer_clear_contents(_pair.get());
    hb_buffer_add_utf32(_pair.get(), text, 2, 0, 2);
    // Clearing the buffer also drops direction and script, so they are set for each pair.
    hb_buffer_set_direction(_pair.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(_pair.get(), HB_SCRIPT_LATIN);
    hb_shape(_shaper.get(), _pair.get(), &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_pair.get(), &count);
    // Kerning is what shaping changes in the left glyph's advance: 0.58 em in the pair against
    // 0.60 alone gives -0.02. If the pair did not stay two glyphs, it counts as none.
    return count == 2 ? ToEm(places[0].x_advance) - Advance(GlyphOf(left)) : 0;
}

GlyphPicture Typeface::Render(int glyph, int texelsPerEm) const {
    Check(FT_Set_Pixel_Sizes(_face, 0, texelsPerEm), "size the font");
    Check(FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING), "render a glyph");
    const FT_Bitmap& coverage = _face->glyph->bitmap;
    const baked::Size size{static_cast<int>(coverage.width), static_cast<int>(coverage.rows)};
    GlyphPicture picture = Blank(_face->glyph->bitmap_left, _face->glyph->bitmap_top, size, 1);
    // Rows in FreeType's buffer are `pitch` bytes apart, which can be more than the width. The 1
    // added to x and y leaves the clear rim.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            picture.bitmap.At(x + 1, y + 1).a = coverage.buffer[y * coverage.pitch + x];
    return picture;
}

float Typeface::ToEm(long units) const {
    return static_cast<float>(units) / _face->units_per_EM;
}

GlyphPicture Outlined(const GlyphPicture& fill, float radius) {
    const int margin = static_cast<int>(std::ceil(radius));
    // Blank shifts the corner by the margin, so fill and outline line up when drawn from the same
    // origin.
    GlyphPicture grown = Blank(fill.left, fill.top, fill.bitmap.size, margin);
    for (int y = 0; y < fill.bitmap.size.height; ++y)
        for (int x = 0; x < fill.bitmap.size.width; ++x)
            if (const float coverage = fill.bitmap.At(x, y).a; coverage > 0)
                Stamp(grown.bitmap, x + margin, y + margin, radius, coverage / 255);
    return grown;
}

} // namespace tools
