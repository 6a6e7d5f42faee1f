/*
 * Builds the buttons, the plates that look like them, the wallet pill and the sound switches. The
 * plate builders make the look alone; `MakeButton` then adds the `Button` and its `EffectButton`
 * to the finished object, so one look serves widgets that react to taps and widgets that do not.
 * `LabelOf` finds a label by its place among the children, which ties it to the order in which
 * `AddPlate` and `AddCaption` add them.
 */
#include "content/kit/Buttons.h"

#include "Game/UI/Effects/EffectButton.h"
#include "Game/UI/Popups/SoundTogglesPopup.h"

namespace content {
namespace {

// `Names` follows the order of `Hue`: `Hue::Red` is 2, so the shape "button" gives
// "ui/kit/button-red". A hue added to the enum without a name here makes `at` throw.
std::string Plate(std::string_view shape, Hue hue) {
    constexpr std::array Names{"green", "blue", "red", "gold", "gray"};
    return fmt::format("ui/kit/{}-{}", shape, Names.at(static_cast<std::size_t>(hue)));
}

} // namespace

// Both components are added anew on every call, so call it once per widget.
Button& MakeButton(GameObject& widget) {
    Button& button = widget.Add<Button>();
    EffectButton& effect = widget.Add<EffectButton>();
    effect.btn = button;
    effect.scale = 0.12f;
    effect.duration = 0.3f;
    return button;
}

Button& AddButton(GameObject& parent, std::string name, Hue hue, const Caption& caption, Spot spot) {
    return MakeButton(AddPlate(parent, std::move(name), hue, caption, spot));
}

GameObject& AddPlate(GameObject& parent, std::string name, Hue hue, const Caption& caption, Spot spot) {
    GameObject& plate = AddPicture(parent, name, Plate("button", hue), spot.OrSized({220, 80})).Object();
    // The height is read back from the placed plate, because `spot` may replace the natural 80. At
    // 80 the rim is 16.8 and the font 32; the margins of 11.8 above and 21.8 below lift the
    // caption 5 above the middle.
    const float height = RectTransform::Of(plate).Size().y;
    const float rim = height * 0.21f;
    AddCaption(plate, name + "Text", caption, Fill({16, rim - 5, 16, rim + 5}),
               Font::Light.Sized(height * 0.4f));
    return plate;
}

Label& LabelOf(const Button& button) {
    // Child 0 of the plate is the caption's box, and child 1 of that is the label, after the icon.
    // Anything added to the plate before the caption would break this path.
    return *button.Object().Child(0).Child(1).Get<Label>();
}

Label& NameLabel(const Button& button, std::string name) {
    LabelOf(button).Object().SetName(std::move(name));
    return LabelOf(button);
}

Button& AddRoundButton(GameObject& parent, std::string name, Hue hue, std::string_view glyph, Spot spot) {
    return MakeButton(AddGlyphPlate(parent, std::move(name), hue, glyph, spot));
}

GameObject& AddGlyphPlate(GameObject& parent, std::string name, Hue hue, std::string_view glyph, Spot spot) {
    GameObject& plate = AddPicture(parent, std::move(name), Plate("round", hue), spot).Object();
    // A plate of 64 x 64 gives the glyph a box of 38.4 x 38.4, raised by about 3.
    const Vec2 size = RectTransform::Of(plate).Size();
    // The plate's face lies a little above its middle.
    AddPicture(plate, "glyph", fmt::format("ui/glyphs/{}", glyph), {{0, size.y * 0.047f}, size * 0.6f});
    return plate;
}

WalletPill AddWalletPill(GameObject& parent, std::string buttonName, std::string labelName,
                         std::string_view icon, Spot spot) {
    // The plus is a plain glyph plate and the pill itself becomes the button, so there is one
    // `onClick` to connect. At 180 x 46 the margins leave 90 x 38 for the amount.
    GameObject& pill =
        AddPicture(parent, std::move(buttonName), "ui/kit/pill", spot.OrSized({180, 46})).Object();
    AddPicture(pill, "icon", icon, {{16, 1}, {56, 56}, Anchor::Left});
    AddGlyphPlate(pill, "more", Hue::Green, "plus", {{-20, -1}, {44, 44}, Anchor::Right});
    Label& amount = AddLabel(pill, std::move(labelName), "0", Fill({46, 4, 44, 4}), Font::Light.Sized(26));
    return {MakeButton(pill), amount};
}

// The on and off plates fill the same box, one over the other, and the button sits on that box.
// One handler therefore serves both states, while `popup` holds the two plates to switch between.
void AddSoundToggles(GameObject& row, SoundTogglesPopup& popup, float size) {
    GameObject& music = AddBox(row, "btnMusic", {.size = {size, size}});
    popup.iconMusicOn = AddGlyphPlate(music, "iconMusicOn", Hue::Blue, "music-on", Fill());
    popup.iconMusicOff = AddGlyphPlate(music, "iconMusicOff", Hue::Gray, "music-off", Fill());
    MakeButton(music).onClick.Connect(popup, &SoundTogglesPopup::OnBtnMusicPressed);

    GameObject& audio = AddBox(row, "btnAudio", {.size = {size, size}});
    popup.iconAudioOn = AddGlyphPlate(audio, "iconAudioOn", Hue::Blue, "sound-on", Fill());
    popup.iconAudioOff = AddGlyphPlate(audio, "iconAudioOff", Hue::Gray, "sound-off", Fill());
    MakeButton(audio).onClick.Connect(popup, &SoundTogglesPopup::OnBtnAudioPressed);
}

} // namespace content
