#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Each of these fits something to the screen once, when it is created.
namespace Game {

/// Keeps the reference width on a tall screen, and the reference height on a wide one.
class AutoCanvasScaler : public Component {
public:
    Ref<CanvasScaler> canvasScaler;

    void Auto() const;

protected:
    void OnCreate() override { Auto(); }
};

/// Shrinks a child of the canvas to the part of the screen that no notch or corner covers.
class SafeAreaFitter : public Component {
public:
    Ref<RectTransform> rectTransform;

    void FitToSafeArea() const;

protected:
    void OnCreate() override { FitToSafeArea(); }
};

/// Lets a child of the safe area reach out to the screen's edges again.
class SafeAreaBackgroundFitter : public Component {
public:
    /// Its own object's, if not set.
    Ref<RectTransform> backgroundRectTransform;

    void FitBackgroundToScreen() const;

protected:
    void OnCreate() override { FitBackgroundToScreen(); }
};

} // namespace Game
