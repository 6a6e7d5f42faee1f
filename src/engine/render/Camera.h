#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// The orthographic view of the world, centred on its object. Without one, no world is drawn.
class Camera : public Component {
public:
    /// The running camera; empty if there is none.
    static Ref<Camera> Main();

    /// Half the height of the view, in world units. Its width follows the screen's shape.
    float halfHeight = 4.8f;

    Rect View() const;
    /// To pixels from the screen's bottom left.
    Affine WorldToScreen() const;
    /// 0 to 1 across the screen.
    Vec2 WorldToViewport(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
