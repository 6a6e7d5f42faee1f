/*
 * Maps world coordinates to the screen, from the object's position and `halfHeight`. Enabled
 * cameras keep themselves in a shared list, from which `Main` picks.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/Screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Ref<Camera> newest;
    // The last camera visited wins.
    Singleton<LiveList<Camera>>().ForEach([&](Camera& camera) { newest = Ref(camera); });
    return newest;
}

Rect Camera::View() const {
    const Vec2 screen = Screen::Current().Size();
    return Rect::Around(Object().Position(), Vec2(screen.x / screen.y, 1) * (2 * halfHeight));
}

Affine Camera::WorldToScreen() const {
    const Vec2 screen = Screen::Current().Size();
    // At a screen height of 1080 and a `halfHeight` of 4.8, a world unit is 112.5 pixels.
    const float scale = screen.y / (2 * halfHeight);
    return {{scale, 0}, {0, scale}, screen / 2.f - Object().Position() * scale};
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size();
}

void Camera::OnEnable() {
    Singleton<LiveList<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Singleton<LiveList<Camera>>().Remove(*this);
}

} // namespace engine
