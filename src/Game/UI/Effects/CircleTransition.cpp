/*
 * Animates the radius of a circle in the black screen's material, one step after another, in a
 * routine started by StartReveal or StartCover. Showing the canvas also fixes the circle's centre
 * and the screen's size.
 */
#include "Game/UI/Effects/CircleTransition.h"

namespace Game {

void CircleTransition::SetVisible(bool visible) {
    canvas->SetEnabled(visible);
    DrawBlackScreen();
}

void CircleTransition::StartReveal(Action onCompleted) {
    SetVisible(true);
    StartRoutine(Zoom(true, std::move(onCompleted)));
}

void CircleTransition::StartCover() {
    SetVisible(true);
    StartRoutine(Zoom(false, {}));
}

void CircleTransition::DrawBlackScreen() {
    // Done once, on the first SetVisible, so a target or camera that moves later is not followed.
    // The longer side makes a square: 1920 by 1080 gives 1920 by 1920.
    if (std::exchange(_isDrawn, true))
        return;
    const Vec2 size = canvasRectTransform->Size();
    RectTransform::Of(blackScreen->Object()).SetSize(Vec2(std::max(size.x, size.y)));

    const Vec2 center = cam->WorldToViewport(target->Position());
    blackScreen->material.SetFloat("_CenterX", center.x);
    blackScreen->material.SetFloat("_CenterY", center.y);
}

Routine CircleTransition::Zoom(bool opening, Action onOpened) {
    float from = opening ? 0 : 1;
    SetRadius(from);
    for (std::size_t done = 0; done < zoomSteps.size(); ++done) {
        // With steps {0, 0.3, 1}, opening runs 0, 0, 0.3, 1 and closing 1, 1, 0.3, 0. Closing thus
        // ends at the first entry. The duration and delay lists need an entry for each step, or
        // at() throws.
        const std::size_t step = opening ? done : zoomSteps.size() - 1 - done;
        const float duration = zoomDuration.at(step);
        co_await Delay(zoomDelay.at(step));
        for (float elapsed = 0; elapsed < duration;) {
            elapsed += Time::Delta();
            SetRadius(Lerp(from, zoomSteps[step], std::min(elapsed / duration, 1.f)));
            co_await NextFrame();
        }
        from = zoomSteps[step];
    }
    if (!opening)
        co_return;
    if (onOpened)
        onOpened();
    SetVisible(false);
}

} // namespace Game
