#pragma once

#include "Game/UI/Popups/PopupBase.h"
#include "content/kit/Widgets.h"
#include "engine/scene/Prefab.h"

namespace content {

/// The sorting orders of the game's own canvases.
namespace CanvasOrder {

constexpr int Backdrop = -1;
constexpr int Scene = 0;
constexpr int Reveal = 10;
constexpr int Popups = 100;

} // namespace CanvasOrder

/// A canvas that is 600 wide and 960 to 1400 high.
GameObject& AddCanvas(GameObject& root, std::string name, int order);

/// One of "backdrops/", behind everything. It is scaled with the screen's height, like the world, and a
/// tall screen crops its sides; children placed on it stay on their part of the picture.
Image& AddBackdrop(GameObject& root, std::string_view sprite);

/// The scene's canvas. Returns its safe area, to which the widgets are added.
GameObject& AddSceneCanvas(GameObject& root);

/// A red title banner, naturally 400 x 90.
Label& AddRibbon(GameObject& parent, const Words& title, Spot spot);

/// A wooden plate with a dark well for its main figure, and a paper slip for a second line.
struct Plaque {
    GameObject& plate;
    GameObject& well;
    GameObject& slip;
};
/// For a height of 104.
Plaque AddPlaque(GameObject& parent, std::string name, Spot spot);

/// The dimmed `background` and an empty `popupBackground`, which is returned: for a popup with a look of
/// its own.
GameObject& AddBarePopup(PopupBase& popup, Spot spot, float dimming = 0.66f);
/// "btnClose", on the top right corner of `panel` unless told otherwise.
Button& AddCloseButton(PopupBase& popup, GameObject& panel, Spot spot = {{-20, -20}, {}, Anchor::TopRight});

/// The usual dialog: dimmed background, framed panel, title ribbon and close button. Returns the panel,
/// of which 34 at the sides and the bottom and 80 at the top are taken.
GameObject& AddPopupFrame(PopupBase& popup, Vec2 size, const Words& title);

/// The template of the popup class `T`, for the list in content/popups/Popups.cpp.
template <std::derived_from<PopupBase> T>
Prefab PopupTemplate(void (*build)(T&)) {
    return {PopupClassName(typeid(T)), [build](GameObject& object) {
                RectTransform::Of(object).Stretch();
                T& popup = object.Add<T>();
                popup.uiCategory = UiCategory::Popup;
                popup.uiName = ParseEnum<UiName>(PopupClassName(typeid(T))).value_or(UiName{});
                build(popup);
            }};
}

} // namespace content
