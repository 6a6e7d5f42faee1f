#pragma once

#include "content/Prelude.h"
#include "engine/render/TextLayout.h"

namespace content {

namespace Palette {

constexpr Color White;
constexpr Color Cream = Color::Hex(0xfbecc9);
constexpr Color Gold = Color::Hex(0xffd84a);
constexpr Color Red = Color::Hex(0xdd402e);
constexpr Color Green = Color::Hex(0x4fa82a);
constexpr Color Blue = Color::Hex(0x2b8fd6);
constexpr Color Wood = Color::Hex(0x87502a);
constexpr Color Ink = Color::Hex(0x5a3217);
constexpr Color Outline = Color::Hex(0x3a2012);
constexpr Color Clear{0, 0, 0, 0};

} // namespace Palette

/// The colour of a button: green goes on, blue is a video or a tool, red is danger, gold is money.
/// Round buttons do not come in gold.
enum class Hue { Green, Blue, Red, Gold, Gray };

/// How a label looks. Start from one of the four below: `Font::Money.Sized(48)`.
/// A text that is too large for its box shrinks.
struct Font {
    TextStyle style;
    Color color;

    /// White and outlined: on buttons, wood and pictures.
    static const Font Light;
    /// Gold and outlined: amounts.
    static const Font Money;
    /// Dark, on one line: on cream panels and cards.
    static const Font Ink;
    /// The same for sentences: it wraps.
    static const Font Body;

    constexpr Font Sized(float size) const { return With(&TextStyle::size, size); }
    constexpr Font Aligned(TextAlign align) const { return With(&TextStyle::align, align); }
    constexpr Font Wrapped() const { return With(&TextStyle::wrap, true); }
    constexpr Font Colored(Color other) const { return {style, other}; }

private:
    template <class T>
    constexpr Font With(T TextStyle::* field, T value) const {
        Font changed = *this;
        changed.style.*field = value;
        return changed;
    }
};

inline constexpr Font Font::Light{{.size = 30}, Palette::White};
inline constexpr Font Font::Money{{.size = 32}, Palette::Gold};
inline constexpr Font Font::Ink{{.size = 28, .outline = Palette::Clear}, Palette::Ink};
inline constexpr Font Font::Body{{.size = 26, .outline = Palette::Clear, .wrap = true}, Palette::Ink};

/// The pictures of the currencies.
namespace Icon {

constexpr const char* GoldBar = "ui/icons/gold-bar";
constexpr const char* Ruby = "ui/icons/ruby";
constexpr const char* Ticket = "ui/icons/ticket";
constexpr const char* Money = "ui/icons/money";
constexpr const char* Video = "ui/glyphs/video";

} // namespace Icon
} // namespace content
