#pragma once

#include "Game/Configs/MulTextCode.h"
#include "content/kit/Look.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace content {

/// Where a widget sits: `{{0, 40}, {200, 60}}`, `{{-50, -50}, {64, 64}, Anchor::TopRight}` or `Fill()`.
struct Spot {
    /// Of its centre, from `anchor`.
    Vec2 at{};
    /// Left out, it is the widget's natural size.
    Vec2 size{};
    /// A point of the parent.
    Vec2 anchor = Anchor::Center;
    /// If set, the widget covers its parent less this margin instead.
    std::optional<Insets> margin = std::nullopt;

    /// The same, with `natural` if no size was given.
    Spot OrSized(Vec2 natural) const { return {at, size == Vec2{} ? natural : size, anchor, margin}; }
};

/// Margins are left, top, right, bottom.
inline Spot Fill(Insets margin = {}) {
    return {.margin = margin};
}

/// A fixed text, or the key of one that follows the player's language.
using Words = std::variant<std::string, MulTextCode>;

/// An icon, words, or both side by side: `{MulTextCode::play}`, `{"3", Icon::Ruby}`, `{.icon = Icon::Video}`.
struct Caption {
    std::optional<Words> words = std::nullopt;
    std::string_view icon = {};
};

/// An empty rectangle, to hold others.
GameObject& AddBox(GameObject& parent, std::string name, Spot spot = Fill());

/// A sprite with borders ("ui/kit/card", "plaque", "well", "inset") is stretched; others keep their shape.
Image& AddPicture(GameObject& parent, std::string name, std::string_view sprite, Spot spot = {});
/// A plain area of one colour.
Image& AddTint(GameObject& parent, std::string name, Color color, Spot spot = Fill());

Label& AddLabel(GameObject& parent, std::string name, const Words& words, Spot spot, Font font = Font::Light);

/// A caption that stays centred in `spot` whatever its text becomes. The icon, as high as the spot, is
/// the label's sibling "icon", and may be hidden or changed.
Label& AddCaption(GameObject& parent, std::string name, const Caption& caption, Spot spot,
                  Font font = Font::Light);
/// The icon beside the label of a caption, a button or a price tag.
Image& IconOf(const Label& label);

/// A currency's icon and an amount in a dark well. Naturally 150 x 44.
Label& AddPriceTag(GameObject& parent, std::string name, std::string_view icon, Spot spot);

/// A pulsing red "!" on the top right corner of `parent`.
GameObject& AddBadge(GameObject& parent, std::string name);
/// A red star with a few letters, such as "x2" or "-50%", on the same corner.
Label& AddSticker(GameObject& parent, const Words& words);

/// These place their active children, centred. A child needs only a size: `{.size = {80, 80}}`.
GameObject& AddRow(GameObject& parent, std::string name, Spot spot, float gap);
GameObject& AddColumn(GameObject& parent, std::string name, Spot spot, float gap);
/// It sizes its children too, and fills from the top.
GameObject& AddGrid(GameObject& parent, std::string name, Spot spot, Vec2 cell, Vec2 gap);
/// A grid that scrolls up and down; a cell as wide as the spot makes it a list. Cards go into
/// `content->Object()`.
ScrollView& AddScrollList(GameObject& parent, std::string name, Spot spot, Vec2 cell, Vec2 gap);

} // namespace content
