#pragma once

#include "engine/render/Painter.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
    /// The font size, in the painter's units.
    float size = 28;
    /// The outline grows with the size. A transparent colour means none.
    Color outline = Color::Hex(0x3a2012);
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    /// Breaks lines at spaces to fit the box's width.
    bool wrap = false;
    /// Makes the text smaller until it fits the box.
    bool shrinkToFit = true;
    /// Reads `<color=red>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `</color>`. A tag's colour replaces
    /// the text's, and its alpha fades the outline too.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text set in a box, ready to be drawn any number of times.
class TextLayout {
public:
    /// The box has its bottom left corner at the origin. Reuses its memory.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);
    /// All outlines first, then the letters in `color`. The painter's tint applies to both.
    void Draw(const Painter& painter, Color color) const;

    /// The size that the text takes unshrunk; `width` matters only if it wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width);

private:
    /// Places and lengths are in em.
    struct Letter {
        /// In the font's list.
        int glyph = 0;
        char32_t codePoint = 0;
        std::optional<Color> tagColor;
        /// On the baseline, from the box's bottom left.
        Vec2 place{};
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void Read(std::string_view text);
    /// Returns the width of the widest line.
    float BreakLines(float width);
    Line TakeLine(std::size_t begin, float width);
    void Shrink(Vec2 box);
    void Align(Vec2 box);
    /// What the outline adds at either end of a line.
    float Margin() const;

    TextStyle _style;
    /// The style's size after shrinking.
    float _size = 0;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::vector<Color> _openTags;
};

std::string StripTags(std::string_view text);
bool HasGlyph(char32_t codePoint);

} // namespace engine
