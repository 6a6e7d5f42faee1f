#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/Prelude.h"

namespace Kestrune {

/// Keeps its object's rectangle clear of notches and curved corners, also when the screen is turned or
/// resized.
class SafeAreaLayer final : public Component {
public:
    struct Settings {
        /// Makes the left and right insets equal.
        bool mirrorEnabled = false;
        /// Without these it spans the full width or height.
        bool conformX = true;
        bool conformY = true;
        bool logEnabled = false;
    };

    SafeAreaLayer() : SafeAreaLayer(Settings()) {}
    explicit SafeAreaLayer(Settings settings)
        : _mirrorEnabled(settings.mirrorEnabled), _conformX(settings.conformX), _conformY(settings.conformY),
          _logEnabled(settings.logEnabled) {}

private:
    void OnCreate() override;
    void Update() override { Refresh(); }
    void Refresh();
    void ApplySafeArea(Rect area);

    bool _mirrorEnabled;
    bool _conformX;
    bool _conformY;
    bool _logEnabled;
    Ref<RectTransform> _panel;
    std::optional<ScreenOrientation> _orientation;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

} // namespace Kestrune
