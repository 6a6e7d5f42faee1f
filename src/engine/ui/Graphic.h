#pragma once

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Something drawn on a canvas while it is running. An object without a rectangle has one of no size.
class Graphic : public WidgetPart<WidgetRole::Graphic> {
public:
    Color color;
    /// Whether it keeps taps on its rectangle from what is behind it. Controls always do.
    bool catchesTaps = false;

    /// `painter` draws in the object's own space. It is not yet tinted with `color`.
    virtual void Draw(const Painter& painter, const Rect& rect) const = 0;

protected:
    /// Whether a mask leaves nothing of `rect`.
    static bool IsCutAway(const Painter& painter, const Rect& rect);
};

enum class ImageFit {
    /// Sliced if the sprite has borders, else `Contain`.
    Auto,
    Stretch,
    /// Keeps its shape, as large as fits.
    Contain,
    /// Keeps its shape, and is cropped to fill the rectangle.
    Cover,
};

class Image : public Graphic {
public:
    explicit Image(Sprite shown = {}, ImageFit how = ImageFit::Auto) : sprite(shown), fit(how) {}

    /// Without one, nothing is drawn.
    Sprite sprite;
    ImageFit fit;
    Material material;

    void Draw(const Painter& painter, const Rect& rect) const override;
};

} // namespace engine
