/*
 * Checks the steps that turn SVG art into atlases: Sheet::Parse finds the sprites and their boxes,
 * Bitmap cuts and bleeds texels, and Pack places the pictures in one texture. Art or sizes that
 * break the rules must throw std::runtime_error.
 */
#include "baker/Packer.h"
#include "baker/Sheet.h"

#include <gmock/gmock.h>

namespace tools {
namespace {

std::string SheetWith(const std::string& child) {
    // The commented-out element must not count as a sprite, nor its missing end tag upset the
    // parser.
    return R"(<svg viewBox="0 0 100 50"><!-- <svg id="old"> -->)" + child + "</svg>";
}

TEST(BakerTest, ASheetNamesItsSpritesAndAPlainFileIsOne) {
    const Sheet sheet = Sheet::Parse(
        SheetWith(R"(<svg id="box" stroke-width="3" x="4" y="6" width="20" height="10" viewBox="-5 -8 20 10"
                          data-border="1 2 3 4"/>)"),
        "ui/kit");
    ASSERT_EQ(sheet.sprites.size(), 1u);
    const auto& [name, box, left, top, border] = sheet.sprites[0];
    EXPECT_STREQ(name.data(), "ui/kit/box");
    // The box is in texels, two for each unit of the sheet: 4, 6, 20 and 10 become 8, 12, 40 and
    // 20. The left and top below stay in the sprite's own units.
    EXPECT_THAT(box, testing::FieldsAre(8, 12, testing::FieldsAre(40, 20)));
    EXPECT_EQ(std::pair(left, top), std::pair(-5.f, -8.f));
    EXPECT_THAT(border, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_STREQ(Sheet::Parse(SheetWith(""), "brand/logo").sprites.at(0).name.data(), "brand/logo");
}

TEST(BakerTest, ArtThatBreaksTheRulesIsRefused) {
    // In turn: no viewBox, a position off the whole units, and a viewBox whose size differs from
    // the element's and would scale the art.
    for (const char* child : {R"(<svg id="a" x="0" y="0" width="2" height="2"/>)",
                              R"(<svg id="a" x="0.5" y="0" width="2" height="2" viewBox="0 0 2 2"/>)",
                              R"(<svg id="a" x="0" y="0" width="2" height="2" viewBox="0 0 4 4"/>)"})
        EXPECT_THROW(Sheet::Parse(SheetWith(child), "ui/kit"), std::runtime_error) << child;
    // The cut would end at column 11 of a bitmap 10 wide.
    EXPECT_THROW(Bitmap({10, 10}).Cut({5, 5, {6, 1}}), std::runtime_error);
    EXPECT_THROW(Pack({Bitmap({5000, 1})}), std::runtime_error);
}

TEST(BakerTest, PackedPicturesAreTightYetRingedWithTheirOwnColour) {
    std::vector<Bitmap> pictures;
    std::size_t needed = 0;
    // Each picture is filled with its own number as red, which tells later whose texels lie where.
    // The remainders spread the sizes; the first is 57 by 73.
    for (std::uint8_t i = 1; i <= 80; ++i)
        needed +=
            pictures.emplace_back(baked::Size{20 + i * 37 % 90, 20 + i * 53 % 70}, Texel{i}).texels.size();
    const PackedAtlas atlas = Pack(pictures);

    EXPECT_LT(atlas.texture.texels.size(), needed * 13 / 10);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto [x, y, size] = atlas.boxes[i];
        // The cut takes one more texel on each side, so the ring must lie within the texture and
        // carry the picture's own colour, not a neighbour's. Index 0 holds red 1.
        const Bitmap ringed = atlas.texture.Cut({x - 1, y - 1, {size.width + 2, size.height + 2}});
        EXPECT_TRUE(std::ranges::all_of(ringed.texels, [&](Texel texel) { return texel.r == i + 1; })) << i;
    }
}

TEST(BakerTest, ColourBleedsIntoClearTexelsWithoutShowing) {
    Bitmap bitmap({3, 1});
    bitmap.At(0, 0) = {200, 100, 50, 255};
    bitmap.Bleed();
    // The clear neighbour takes over the colour, but its alpha stays 0.
    EXPECT_THAT(bitmap.At(1, 0), testing::FieldsAre(200, 100, 50, 0));
}

} // namespace
} // namespace tools
