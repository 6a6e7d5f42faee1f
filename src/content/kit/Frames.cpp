/*
 * Builds the large containers that other widgets are put into: canvases, the title ribbon, the
 * plaque and the popup frames. `AddPopupFrame` dresses the panel from `AddBarePopup` with a
 * picture, a ribbon and a close button, while a popup with its own look can start from the bare
 * one. The builders also fill in the popup's `background` and `popupBackground` fields and hook
 * the dimming to its show and hide events.
 */
#include "content/kit/Frames.h"

#include "Game/UI/Fitters.h"
#include "content/kit/Buttons.h"
#include "engine/animation/Tween.h"

namespace content {

GameObject& AddCanvas(GameObject& root, std::string name, int order) {
    GameObject& canvas = root.AddChild(std::move(name));
    canvas.Add<Canvas>(order);
    canvas.Add<CanvasScaler>();
    return canvas;
}

Image& AddBackdrop(GameObject& root, std::string_view sprite) {
    GameObject& canvas = AddCanvas(root, "Backdrop", CanvasOrder::Backdrop);
    canvas.Get<CanvasScaler>()->matchWidthOrHeight = 1;
    return AddPicture(canvas, "backdrop", sprite);
}

// `AutoCanvasScaler` is given the scaler that `AddCanvas` has already put on the canvas. The safe
// area starts out filling the canvas, and its fitter is handed its rectangle.
GameObject& AddSceneCanvas(GameObject& root) {
    GameObject& canvas = AddCanvas(root, "Canvas", CanvasOrder::Scene);
    canvas.Add<AutoCanvasScaler>().canvasScaler = canvas.Get<CanvasScaler>();
    GameObject& safeArea = AddBox(canvas, "SafeArea");
    safeArea.Add<SafeAreaFitter>().rectTransform = RectTransform::Of(safeArea);
    return safeArea;
}

Label& AddRibbon(GameObject& parent, const Words& title, Spot spot) {
    GameObject& ribbon = AddPicture(parent, "ribbon", "ui/kit/ribbon", spot.OrSized({400, 90})).Object();
    return AddLabel(ribbon, "txtTitle", title, Fill({52, 12, 52, 26}), Font::Light.Sized(36));
}

// At a height of 104 the well is 44 high and ends 54 below the top. The slip starts at 57 and is
// 31 high, which leaves a gap of 3 between them.
Plaque AddPlaque(GameObject& parent, std::string name, Spot spot) {
    GameObject& plate = AddPicture(parent, std::move(name), "ui/kit/plaque", spot).Object();
    return {plate, AddPicture(plate, "well", "ui/kit/well", Fill({11, 10, 11, 50})).Object(),
            AddPicture(plate, "slip", "ui/kit/inset", Fill({11, 57, 11, 16})).Object()};
}

GameObject& AddBarePopup(PopupBase& popup, Spot spot, float dimming) {
    Image& shade = AddTint(popup.Object(), "background", Color::Hex(0x1a0d08, 0));
    // Its middle is in the screen's corner, which no panel covers, so that a script can tap it by name.
    RectTransform& area = RectTransform::Of(shade.Object());
    // With the upper anchor at 1, a lower anchor of -1 puts the middle of the anchored area at 0,
    // the corner of the parent, while the area still reaches over the whole parent.
    area.anchorMin = {-1, -1};
    area.SetOffsets({8, 8}, {});
    popup.background = shade.Object().Add<Button>();
    popup.background->changesLook = false;
    // The shade starts with an alpha of 0, fades to `dimming` and goes back to 0. The handlers
    // hold a reference to the shade, so it must live as long as they can run; `dimming` is copied.
    popup.OnShow([&shade, dimming] { Tweens::To(shade, shade.color.a, dimming, 0.2f); });
    popup.OnHide([&shade] { Tweens::To(shade, shade.color.a, 0, 0.25f); });
    popup.popupBackground = AddBox(popup.Object(), "popupBackground", spot);
    return *popup.popupBackground;
}

Button& AddCloseButton(PopupBase& popup, GameObject& panel, Spot spot) {
    Button& close = AddRoundButton(panel, "btnClose", Hue::Red, "close", spot);
    close.onClick.Connect(popup, &PopupBase::Hide);
    return close;
}

// The ribbon is 110 narrower than the panel, up to 420: a panel 500 wide gets 390, and from 530 on
// it stays at 420. The close button is added last, so that it is drawn over the ribbon.
GameObject& AddPopupFrame(PopupBase& popup, Vec2 size, const Words& title) {
    GameObject& panel = AddBarePopup(popup, {{0, -10}, size});
    panel.Add<Image>(Sprite("ui/kit/panel")).catchesTaps = true;
    AddRibbon(panel, title, {{0, -16}, {std::min(size.x - 110, 420.f), 90}, Anchor::Top}).catchesTaps = true;
    AddCloseButton(popup, panel);
    return panel;
}

} // namespace content
