#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/Prelude.h"

namespace Kestrune {

/// Keeps its object's rectangle clear of notches and curved corners, also when the screen is turned or
/// resized.
class SafeAreaLayer final : public Component {
public:
    /// Makes the left and right insets equal.
    bool mirrorEnabled = false;
    /// Without these it spans the full width or height.
    bool conformX = true;
    bool conformY = true;
    bool logEnabled = false;

private:
    void OnCreate() override;
    void Update() override { Refresh(); }
    void Refresh();
    void ApplySafeArea(Rect area);

    Ref<RectTransform> _panel;
    std::optional<ScreenOrientation> _orientation;
    Vec2 _screenSize{};
};

} // namespace Kestrune
