/*
 * Turns the current screen's ratio and safe area into canvas scaling, anchors and offsets. The
 * methods read the screen afresh and keep nothing between calls.
 */
#include "Game/UI/Fitters.h"

#include "Game/Configs/GameConfigs.h"
#include "engine/core/Screen.h"

namespace Game {

void AutoCanvasScaler::Auto() const {
    canvasScaler->matchWidthOrHeight = Window::CurrentRatio() > Window::StandardRatio ? 1 : 0;
}

void SafeAreaFitter::FitToSafeArea() const {
    const Screen& screen = Screen::Current();
    rectTransform->anchorMin = screen.SafeArea().min / screen.Size();
    rectTransform->anchorMax = screen.SafeArea().max / screen.Size();
    rectTransform->SetOffsets({}, {});
}

void SafeAreaBackgroundFitter::FitBackgroundToScreen() const {
    const Screen& screen = Screen::Current();
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;

    RectTransform& background =
        backgroundRectTransform ? *backgroundRectTransform : RectTransform::Of(Object());
    // Offsets count in canvas units, so pixels are divided by the scale: a 90 pixel margin at
    // scale 3 moves an edge out by 30.
    background.Stretch().SetOffsets(-screen.SafeArea().min / pixelsPerUnit,
                                    (screen.Size() - screen.SafeArea().max) / pixelsPerUnit);
}

} // namespace Game
