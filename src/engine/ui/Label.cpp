#include "engine/ui/Label.h"

namespace engine {

void Label::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    _setting.stale = true;
}

float Label::PreferredHeight() const {
    return TextLayout::Measure(_text, style, LocalRectOf(Object()).Size().x).y;
}

void Label::Draw(const Painter& painter, const Rect& rect) const {
    // Outlines and accents reach a little beyond the box; a text that does not shrink, any distance.
    const Rect reach = Rect::Around(rect.Center(), rect.Size() + style.size);
    if (_text.empty() || color.a <= 0 || (style.shrinkToFit && IsCutAway(painter, reach)))
        return;
    if (std::exchange(_setting.stale, false) || _setting.style != style || _setting.box != rect.Size()) {
        _setting.style = style;
        _setting.box = rect.Size();
        _setting.layout.Set(_text, style, rect.Size());
    }
    // The alpha goes through the painter, so that the outline fades too.
    _setting.layout.Draw(painter.Within({.origin = rect.min}).Tinted(Color().WithAlpha(color.a)),
                         color.WithAlpha(1));
}

} // namespace engine
