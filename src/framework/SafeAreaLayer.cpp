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
    if (_orientation == screen.Orientation() && _screenWidth == screen.width &&
        _screenHeight == screen.height)
        return;
    _orientation = screen.Orientation();
    _screenWidth = screen.width;
    _screenHeight = screen.height;

    Rect area = screen.SafeArea();
    if (_mirrorEnabled) {
        area.min.x = std::max(area.min.x, screen.Size().x - area.max.x);
        area.max.x = screen.Size().x - area.min.x;
    }
    ApplySafeArea(area);
}

void SafeAreaLayer::ApplySafeArea(Rect area) {
    const Vec2 size(_screenWidth, _screenHeight);
    if (!_conformX) {
        area.min.x = 0;
        area.max.x = size.x;
    }
    if (!_conformY) {
        area.min.y = 0;
        area.max.y = size.y;
    }
    const auto isOnScreen = [](Vec2 corner) { return corner.x >= 0 && corner.y >= 0; };
    if (size.x > 0 && size.y > 0 && isOnScreen(area.min) && isOnScreen(area.max)) {
        _panel->anchorMin = area.min / size;
        _panel->anchorMax = area.max / size;
    }
    if (_logEnabled)
        Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                  Object().Name(), area.min.x, area.min.y, area.Size().x, area.Size().y, _screenWidth,
                  _screenHeight);
}

} // namespace Kestrune
