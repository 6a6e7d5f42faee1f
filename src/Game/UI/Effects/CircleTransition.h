#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Game {

/// Blacks out the screen around a circle, which opens or closes in steps.
class CircleTransition : public Component {
public:
    /// In the world: what the circle is centred on.
    Ref<GameObject> target;
    Ref<Canvas> canvas;
    Ref<RectTransform> canvasRectTransform;
    /// Its material is a `MaterialEffect::CircleReveal`.
    Ref<Image> blackScreen;
    Ref<Camera> cam;
    /// For each step: the radius that it reaches, its seconds, and the seconds to wait before it.
    std::vector<float> zoomSteps;
    std::vector<float> zoomDuration;
    std::vector<float> zoomDelay;

    void SetVisible(bool visible);
    /// Opens the circle, and then gets out of the way.
    void StartReveal(Action onCompleted);
    /// Takes the steps backwards, and stays.
    void StartCover();

private:
    void DrawBlackScreen();
    Routine Zoom(bool opening, Action onOpened);
    void SetRadius(float radius) const { blackScreen->material.SetFloat("_Radius", radius); }

    bool _isDrawn = false;
};

} // namespace Game
