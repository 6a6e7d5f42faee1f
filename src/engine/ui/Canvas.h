#pragma once

#include "engine/ui/RectTransform.h"

#include <span>

namespace engine {

/// The root of a tree of widgets. Its rectangle is the screen, with the origin in the middle. Widgets
/// are drawn in tree order, and only while the canvas is running. Canvases do not nest.
class Canvas : public WidgetPart<WidgetRole::Canvas> {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    /// Higher is in front, and gets taps first. A canvas below 0 is drawn behind the world.
    int sortingOrder;

    /// Screen pixels to a canvas unit: what a `CanvasScaler` on the same object says, else 1.
    float ScaleFactor() const;
    /// The screen, in canvas units.
    Rect LocalRect() const;
    /// From canvas units to pixels from the screen's bottom left.
    Affine ToScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class CanvasScaler : public WidgetPart<WidgetRole::Scaler> {
public:
    Vec2 referenceResolution{600, 960};
    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 0;
};

/// Fades or switches off all the widgets on and below its object.
class CanvasGroup : public WidgetPart<WidgetRole::Group> {
public:
    float alpha = 1;
    /// If not, controls still swallow taps, but act on none. Their look does not change.
    bool interactable = true;
    /// If not, taps pass through.
    bool blocksTaps = true;
};

/// Cuts the drawing and the taps of all below its object to its rectangle.
class RectMask : public WidgetPart<WidgetRole::Mask> {};

/// The canvases that are running, back to front. Good until one starts or stops.
std::span<Canvas* const> RunningCanvases();

/// Brings layouts and world positions up to date ahead of the frame's own layout phase.
void LayOutCanvases();

} // namespace engine
