/*
 * Bakes one font file into a texture of rendered shapes and an index for setting text with them.
 * Characters are first taken apart into shapes, so that one shared by several glyphs, such as a
 * base letter, is rendered once per size and style. The list of shape numbers ties the steps
 * together: a glyph's parts hold positions in it, and the shapes in the index stand in the same
 * order.
 */
#include "baker/Baker.h"
#include "baker/Packer.h"
#include "baker/Typeface.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tools {
namespace {

// The set yields code points in ascending order without duplicates, which fixes the order of the
// glyph list and of the kerning table. A font that lacks even one of them cannot be baked, since
// GlyphOf throws.
std::set<char32_t> Repertoire() {
    constexpr std::u32string_view Others = U"ĂăĐđĨĩŨũƠơƯư–—‘’“”•…₫€™−";
    std::set<char32_t> all(Others.begin(), Others.end());
    for (const auto& [first, last] : {std::pair(U' ', U'~'), {U'\u00a0', U'ÿ'}, {U'Ạ', U'ỹ'}})
        for (char32_t codePoint = first; codePoint <= last; ++codePoint)
            all.insert(codePoint);
    return all;
}

/// `shapes` are the font's numbers of the shapes in use; those that this glyph brings are added.
baked::Glyph Describe(const Typeface& face, char32_t codePoint, std::vector<int>& shapes) {
    const int number = face.GlyphOf(codePoint);
    baked::Glyph glyph{codePoint, face.Advance(number)};
    for (const auto& [shape, x, y] : face.PartsOf(number)) {
        // For an unknown shape this is the list's size, just the index it gets when appended: with
        // {5, 9}, shape 9 gives 1 and shape 7 gives 2.
        const int index = static_cast<int>(std::ranges::find(shapes, shape) - shapes.begin());
        if (index == std::ssize(shapes))
            shapes.push_back(shape);
        // The checked access ends the bake if a glyph has more parts than the format has room for.
        glyph.parts.at(glyph.partCount++) = {index, x, y};
    }
    return glyph;
}

// One row per left glyph, in the order of `glyphs`: with 3 glyphs, left 1 and right 2 are at 1 * 3
// + 2 = 5.
std::vector<std::int16_t> KerningTable(const Typeface& face, const std::vector<baked::Glyph>& glyphs) {
    std::vector<std::int16_t> table;
    for (const baked::Glyph& left : glyphs)
        for (const baked::Glyph& right : glyphs)
            table.push_back(static_cast<std::int16_t>(
                std::lround(face.Kerning(left.codePoint, right.codePoint) / baked::KerningUnit)));
    return table;
}

/// Renders every shape at every size, and notes in `shapes` where it is in the texture returned.
Bitmap RenderShapes(const Typeface& face, const std::vector<int>& numbers,
                    std::vector<baked::Shape>& shapes) {
    std::vector<Bitmap> pictures;
    std::vector<baked::Box*> places;
    const auto add = [&](const GlyphPicture& picture, baked::Shape::Image& image) {
        image = {{}, picture.left, picture.top};
        pictures.push_back(picture.bitmap);
        // This points into `shapes`, which must therefore have its full length beforehand and not
        // grow until the boxes are filled in below.
        places.push_back(&image.box);
    };
    for (std::size_t shape = 0; shape < numbers.size(); ++shape)
        for (std::size_t size = 0; size < baked::FontSizes.size(); ++size) {
            const int texelsPerEm = baked::FontSizes[size];
            const GlyphPicture fill = face.Render(numbers[shape], texelsPerEm);
            add(fill, shapes[shape].fill[size]);
            add(Outlined(fill, baked::OutlineWidth * texelsPerEm), shapes[shape].outline[size]);
        }

    PackedAtlas atlas = Pack(pictures);
    for (std::size_t i = 0; i < places.size(); ++i)
        *places[i] = atlas.boxes[i];
    // A member of a local is not moved by itself on return, so without this the whole texture
    // would be copied.
    return std::move(atlas.texture);
}

} // namespace

void BakeFont(const std::filesystem::path& stem, const std::filesystem::path& fontFile) {
    const Typeface face(fontFile);
    std::vector<int> shapeNumbers;
    std::vector<baked::Glyph> glyphs;
    for (const char32_t codePoint : Repertoire())
        glyphs.push_back(Describe(face, codePoint, shapeNumbers));
    // Sized only now, because the list of numbers is complete only after the last glyph.
    std::vector<baked::Shape> shapes(shapeNumbers.size());
    const Bitmap texture = RenderShapes(face, shapeNumbers, shapes);

    baked::Writer index;
    index.Put(texture.size);
    index.PutList(shapes);
    index.PutList(glyphs);
    index.PutList(KerningTable(face, glyphs));
    Save(stem, ".glyphs", index);
    texture.SaveTexture(stem);
}

} // namespace tools
