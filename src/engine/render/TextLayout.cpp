#include "engine/render/TextLayout.h"

#include "engine/core/Text.h"
#include "engine/render/ColorTags.h"
#include "engine/render/Font.h"

#include <algorithm>

namespace engine {
namespace {

/// In em. Keeps rounding from breaking or shrinking a text in a box of just its measured size.
constexpr float Slack = 0.001f;

/// 0, 0.5 or 1 for the first, the middle or the last value of an alignment.
template <class Alignment>
float ShareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    _style = style;
    _size = style.size;
    Read(_size > 0 ? text : "");
    if (style.shrinkToFit && box.x > 0 && box.y > 0)
        Shrink(box);
    BreakLines(box.x / _size);
    Align(box / _size);
}

void TextLayout::Draw(const Painter& painter, Color color) const {
    const Font& font = Font::Current();
    const Painter em = painter.Within({{_size, 0}, {0, _size}});
    const std::size_t size = Font::BestSize(glm::length(em.toScreen.y));
    for (const Font::Layer layer : {Font::Layer::Outline, Font::Layer::Fill})
        for (const Letter& letter : _letters) {
            const Color fill = letter.tagColor ? *letter.tagColor * Color().WithAlpha(color.a) : color;
            const Color ink = layer == Font::Layer::Fill ? fill : _style.outline * Color().WithAlpha(fill.a);
            if (ink.a > 0)
                font.Draw(em.Tinted(ink), letter.glyph, letter.place, layer, size);
        }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    TextLayout layout;
    layout._style = style;
    layout.Read(text);
    const float widest = layout.BreakLines(width / style.size);
    return Vec2(widest, static_cast<float>(layout._lines.size()) * Font::LineHeight) * style.size;
}

void TextLayout::Read(std::string_view text) {
    const Font& font = Font::Current();
    _letters.clear();
    _openTags.clear();
    while (!text.empty()) {
        if (const auto tag = _style.rich ? TakeColorTag(text) : std::nullopt) {
            if (tag->opens)
                _openTags.push_back(*tag->opens);
            else if (!_openTags.empty())
                _openTags.pop_back();
        } else if (const char32_t codePoint = TakeCodePoint(text); codePoint != '\r') {
            // A control character shows as a space, and one that the font lacks as a question mark.
            const std::optional<int> glyph = font.Find(codePoint < ' ' ? U' ' : codePoint);
            _letters.push_back({glyph ? *glyph : font.Find('?').value(), codePoint,
                                _openTags.empty() ? std::nullopt : std::optional(_openTags.back())});
        }
    }
}

float TextLayout::BreakLines(float width) {
    _lines.clear();
    float widest = 0;
    // The letter at a line's end is the space or the line break that it was broken at.
    for (std::size_t begin = 0; begin < _letters.size(); begin = _lines.back().end + 1)
        widest = std::max(widest, _lines.emplace_back(TakeLine(begin, width)).width);
    return widest;
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float width) {
    const Font& font = Font::Current();
    Line line{begin, begin, 0};
    std::optional<Line> atLastSpace;
    for (float x = Margin(); line.end < _letters.size() && _letters[line.end].codePoint != '\n'; ++line.end) {
        Letter& letter = _letters[line.end];
        if (line.end > begin)
            x += font.Kerning(_letters[line.end - 1].glyph, letter.glyph);
        letter.place.x = x;
        x += font.Advance(letter.glyph);
        if (letter.codePoint != ' ')
            line.width = x + Margin();
        else if (line.width > 0)
            atLastSpace = line;
        if (_style.wrap && atLastSpace && letter.codePoint != ' ' && line.width > width + Slack)
            return *atLastSpace;
    }
    return line;
}

void TextLayout::Shrink(Vec2 box) {
    constexpr float StepWhenWrapping = 0.96f;
    while (!_letters.empty()) {
        const float widest = BreakLines(box.x / _size);
        // The room above the first line and below the last may stick out of the box.
        const float height = static_cast<float>(_lines.size() - 1) * Font::LineHeight + 1;
        const float fitting = std::min(box.x / std::max(widest - Slack, Slack), box.y / height);
        if (!(fitting < _size))
            return;
        // A smaller text may need fewer lines, and so need not shrink all the way.
        _size = _style.wrap ? std::max(fitting, _size * StepWhenWrapping) : fitting;
    }
}

void TextLayout::Align(Vec2 box) {
    const float height = static_cast<float>(_lines.size()) * Font::LineHeight;
    const float top = box.y - (box.y - height) * ShareOf(_style.anchor);
    float baseline = top - (Font::LineHeight + Font::CapHeight) / 2;
    for (const Line& line : _lines) {
        const float indent = (box.x - line.width) * ShareOf(_style.align);
        for (std::size_t i = line.begin; i < line.end; ++i)
            _letters[i].place = {_letters[i].place.x + indent, baseline};
        baseline -= Font::LineHeight;
    }
}

float TextLayout::Margin() const {
    return _style.outline.a > 0 ? baked::OutlineWidth / 2 : 0; // side bearings hold the other half
}

std::string StripTags(std::string_view text) {
    std::string plain;
    while (!text.empty())
        if (!TakeColorTag(text)) {
            plain += text.front();
            text.remove_prefix(1);
        }
    return plain;
}

bool HasGlyph(char32_t codePoint) {
    return Font::Current().Find(codePoint).has_value();
}

} // namespace engine
