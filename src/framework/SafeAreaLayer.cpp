#include "framework/SafeAreaLayer.h"

#include "engine/core/Log.h"

namespace Kestrune {

void SafeAreaLayer::OnCreate() {
    _panel = Object().Get<RectTransform>();
    if (_panel)
        return Refresh();
    Log::Error("Cannot apply safe area - no RectTransform found on {}", Object().Name());
    SetEnabled(false);
    Object().Destroy();
}

void SafeAreaLayer::Refresh() {
    const Screen& screen = Screen::Current();
    if (_orientation == screen.Orientation() && _screenSize == screen.Size())
        return;
    _orientation = screen.Orientation();
    _screenSize = screen.Size();

    Rect area = screen.SafeArea();
    if (mirrorEnabled) {
        area.min.x = std::max(area.min.x, _screenSize.x - area.max.x);
        area.max.x = _screenSize.x - area.min.x;
    }
    ApplySafeArea(area);
}

void SafeAreaLayer::ApplySafeArea(Rect area) {
    if (!conformX) {
        area.min.x = 0;
        area.max.x = _screenSize.x;
    }
    if (!conformY) {
        area.min.y = 0;
        area.max.y = _screenSize.y;
    }
    const auto isOnScreen = [](Vec2 corner) { return corner.x >= 0 && corner.y >= 0; };
    if (_screenSize.x > 0 && _screenSize.y > 0 && isOnScreen(area.min) && isOnScreen(area.max)) {
        _panel->anchorMin = area.min / _screenSize;
        _panel->anchorMax = area.max / _screenSize;
    }
    if (logEnabled)
        Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                  Object().Name(), area.min.x, area.min.y, area.Size().x, area.Size().y, _screenSize.x,
                  _screenSize.y);
}

} // namespace Kestrune
