#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// A text in a rectangle; rich or plain, as its style says.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, TextStyle textStyle = {})
        : style(textStyle), _text(std::move(text)) {}

    TextStyle style;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// The height that the text needs at the rectangle's width.
    float PreferredHeight() const;

    void Draw(const Painter& painter, const Rect& rect) const override;

private:
    /// The text as it was last drawn.
    struct Setting {
        TextLayout layout;
        TextStyle style;
        Vec2 box{};
        bool stale = true;
    };

    std::string _text;
    mutable Setting _setting;
};

} // namespace engine
