/*
 * Checks how text is measured, wrapped, shrunk to a box, coloured and stripped of its tags. Sizes
 * come straight from the layout's measuring, while the drawing tests set a text, draw it into a
 * list and examine the vertices that come out. The fixture keeps one list and one layout, and each
 * drawing resets the list first.
 */
#include "engine/render/TextLayout.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TextLayoutTest : public support::EngineTest {
protected:
    static float Width(std::string_view text, TextStyle style = {}) {
        return TextLayout::Measure(text, style, 0).x;
    }

    // Divides the text's height by that of a single line, so an empty text, which has no height,
    // counts as 0 lines.
    static int Lines(std::string_view text, float width) {
        const TextStyle style{.wrap = true};
        return static_cast<int>(std::lround(TextLayout::Measure(text, style, width).y /
                                            TextLayout::Measure("a", style, width).y));
    }

    /// Sets the text in a box at the screen's centre.
    std::vector<DrawList::Vertex> Draw(std::string_view text, const TextStyle& style, Vec2 box) {
        _list.Reset({2000, 2000});
        _layout.Set(text, style, box);
        _layout.Draw(Painter{.list = &_list}.Within({.origin = 1000.f - box / 2.f}), {});
        if (_list.Batches().empty())
            return {};
        const auto vertices = _list.Batches()[0].vertices;
        return {vertices.begin(), vertices.end()};
    }

private:
    DrawList _list;
    TextLayout _layout;
};

TEST_F(TextLayoutTest, LinesBreakAtSpacesAndAtLineBreaks) {
    const float width = Width("gold gold");
    EXPECT_EQ(Lines("gold gold", width), 1);
    EXPECT_EQ(Lines("gold gold", width - 1), 2);
    // Two words fit the width, so five need 2 + 2 + 1: three lines.
    EXPECT_EQ(Lines("gold gold gold gold gold", width), 3);
    EXPECT_EQ(Lines("gold\n\ngold", width), 3);
    EXPECT_EQ(Lines("goldgoldgold", width), 1);
    EXPECT_EQ(Lines("", width), 0);
    EXPECT_LT(Width("AV") + 0.5f, Width("A", {.outline = {0, 0, 0, 0}}) + Width("V")) << "kerning";
}

TEST_F(TextLayoutTest, ALongTextShrinksIntoItsBoxAndNoFurther) {
    const Vec2 box(200, 90);
    for (const bool wrap : {false, true}) {
        Vec2 reach{};
        for (const auto& vertex :
             Draw("Kéo vàng lên trước khi hết giờ nhé bạn", {.size = 60, .wrap = wrap}, box))
            reach = glm::max(reach, glm::abs(vertex.position - 1000.f));
        // Half the box is 100 by 45. The single line is limited by the width and stays low, while
        // the wrapped text also fills the height.
        EXPECT_NEAR(reach.x, box.x / 2 - 10, 15) << wrap;
        EXPECT_NEAR(reach.y, wrap ? box.y / 2 : 8, 10) << wrap;
    }
}

TEST_F(TextLayoutTest, TagsColourTheLettersAndOutlinesComeFirst) {
    using Bytes = std::array<std::uint8_t, 4>;
    const auto vertices = Draw("A<color=red>B<color=#00FF0080>C</color>D</color></color>E<color=#00000000>F",
                               {.outline = {0, 0, 1}}, {500, 50});
    std::vector<Bytes> colors;
    for (std::size_t quad = 0; quad < vertices.size(); quad += 6)
        colors.push_back(vertices[quad].color);
    const Bytes blue{0, 0, 255, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255};
    // Five outlines come first, then five letters. C's alpha of 0x80 (128) carries over to its
    // outline, F at alpha 0 yields no quad, and the surplus closing tag leaves E in the base
    // white.
    EXPECT_THAT(colors, testing::ElementsAre(blue, blue, Bytes{0, 0, 255, 128}, blue, blue, white, red,
                                             Bytes{0, 255, 0, 128}, red, white));
}

TEST_F(TextLayoutTest, WhatIsNoTagOrHasNoGlyphIsStillShown) {
    for (const char* text :
         {"a < b > c", "<color=", "<color=#12345>x", "<color=#12345g>", "<color=>", "<color=#>"})
        EXPECT_EQ(StripTags(text), text);
    EXPECT_EQ(StripTags("<color=#ffd94a>ệ</color>!"), "ệ!");
    EXPECT_GT(Width("<color=red>a", {.rich = false}), Width("<color=red>a") * 3);
    // The stray byte and the character without a glyph each take the width of one question mark.
    EXPECT_EQ(Width("\xff金"), Width("??"));
    EXPECT_TRUE(HasGlyph(U'ỹ') && HasGlyph(U'Đ') && HasGlyph(U'…'));
}

} // namespace
} // namespace engine
