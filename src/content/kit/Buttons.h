#pragma once

#include "content/kit/Widgets.h"
#include "engine/ui/Controls.h"

namespace Game {
class SoundTogglesPopup;
}

namespace content {

/// Makes any widget, such as a picture or a card, a button with the punch and the sound.
Button& MakeButton(GameObject& widget);

/// Naturally 220 x 80; the caption grows with the height. Its label is named `name` + "Text".
Button& AddButton(GameObject& parent, std::string name, Hue hue, const Caption& caption, Spot spot);
/// The same look, for something that is not a button.
GameObject& AddPlate(GameObject& parent, std::string name, Hue hue, const Caption& caption, Spot spot);
/// The label of a button from `AddButton`.
Label& LabelOf(const Button& button);
/// The same, renamed after the field that will hold it.
Label& NameLabel(const Button& button, std::string name);

/// `glyph` is a name in "ui/glyphs", such as "pause". Naturally 64 x 64.
Button& AddRoundButton(GameObject& parent, std::string name, Hue hue, std::string_view glyph, Spot spot);
/// The same look, for something that is not a button.
GameObject& AddGlyphPlate(GameObject& parent, std::string name, Hue hue, std::string_view glyph, Spot spot);

/// A balance: the currency's icon, the amount, and a plus that says that a tap leads to more.
struct WalletPill {
    Button& button;
    Label& amount;
};
/// Naturally 180 x 46.
WalletPill AddWalletPill(GameObject& parent, std::string buttonName, std::string labelName,
                         std::string_view icon, Spot spot);

/// Adds "btnMusic" and "btnAudio", wired to `popup`, to a row.
void AddSoundToggles(GameObject& row, SoundTogglesPopup& popup, float size = 88);

} // namespace content
