/*
 * Gives widgets their motion and builds the glows, rays and particles that decorate a screen. The
 * motions turn the widget's scale, position or angle into a clip and leave it to a `ClipPlayer` on
 * the widget, so no later call is needed to keep them going. `PopIn`, `Pulse` and `Bob` take the
 * resting value from the widget when they are called, so place and scale it first.
 */
#include "content/kit/Life.h"

#include "engine/animation/Clip.h"

namespace content {
namespace {

GameObject& Playing(GameObject& widget, Clip clip) {
    widget.Add<ClipPlayer>(std::move(clip));
    return widget;
}

// The first and last keys are equal, so a loop restarts without a jump. A pulse from 1 to 1.06 in
// 1.1 seconds peaks at 0.55 and is back at 1 at 1.1.
template <class T>
Curve<T> ThereAndBack(T from, T to, float seconds) {
    return {{0, from}, {seconds / 2, to}, {seconds, from}};
}

} // namespace

// The last key is the scale that the widget has now, not 1, so a widget scaled to 0.8 grows to
// 0.8. With a delay of 0.1 the clip ends at 0.45 seconds.
GameObject& PopIn(GameObject& widget, float delay) {
    const float end = delay + 0.35f;
    return Playing(
        widget, Clip::Once(end).Scale(widget, {{delay, {0, 0}, Ease::OutBack}, {end, widget.LocalScale()}}));
}

GameObject& Pulse(GameObject& widget, float peak, float seconds) {
    const Vec2 rest = widget.LocalScale();
    return Playing(widget, Clip::Loop(seconds).Scale(widget, ThereAndBack(rest, rest * peak, seconds)));
}

// `height` is the distance to either side of the resting place: at y = 40 a height of 6 moves
// between 34 and 46, starting at the lower end.
GameObject& Bob(GameObject& widget, float height, float seconds) {
    const Vec2 rest = widget.LocalPosition();
    const Vec2 rise{0, height};
    return Playing(widget, Clip::Loop(seconds).Move(widget, ThereAndBack(rest - rise, rest + rise, seconds)));
}

// The swing is centred on an angle of 0, whatever angle the widget had before.
GameObject& Sway(GameObject& widget, float degrees, float seconds) {
    return Playing(widget, Clip::Loop(seconds).Rotate(widget, ThereAndBack(-degrees, degrees, seconds)));
}

Image& AddGlow(GameObject& parent, Spot spot, Color color) {
    Image& glow = AddPicture(parent, "glow", "ui/kit/glow", spot);
    glow.fit = ImageFit::Stretch;
    glow.color = color;
    return glow;
}

// The glow is a child of the rays and turns with them. A full turn in 24 seconds is 15 degrees a
// second; the linear ease keeps that speed even, and -360 looks like 0, so the loop has no seam.
GameObject& AddRays(GameObject& parent, Spot spot, Color color) {
    constexpr float TurnSeconds = 24;
    Image& rays = AddPicture(parent, "rays", "ui/kit/rays", spot);
    rays.color = color;
    GameObject& object = rays.Object();
    AddGlow(object, Fill(), color);
    return Playing(object,
                   Clip::Loop(TurnSeconds).Rotate(object, {{0, 0, Ease::Linear}, {TurnSeconds, -360}}));
}

// Stars appear from 35% of the radius outwards: a radius of 220 puts them 77 to 220 from the
// middle. The spread of delays and lives keeps them from twinkling in step.
ParticleGraphic& AddSparkles(GameObject& parent, Spot spot, float radius, int count) {
    ParticleGraphic& sparkles = AddBox(parent, "sparkles", spot).Add<ParticleGraphic>();
    sparkles.effect.loops = true;
    sparkles.effect.bursts = {{.sprite = Sprite("world/items/glint"),
                               .count = count,
                               .delay = {0, 1.5f},
                               .life = {0.8f, 1.5f},
                               .distance = {radius * 0.35f, radius},
                               .scale = {0.6f, 1.2f},
                               .rotation = {-15, 15},
                               .spin = {-40, 40},
                               .growth = {{0, 0}, {0.4f, 1}, {1, 0}}}};
    return sparkles;
}

// Coins and stars get a burst of their own, so power 1 throws 14 of each. The count is cut to a
// whole number: 0.6 gives 8 of each, not 8.4. Power also scales the speed, but not the gravity, so
// a stronger fountain rises higher.
ParticleGraphic& AddCelebration(GameObject& parent, std::string name, Spot spot, float power) {
    ParticleGraphic& fountain = AddBox(parent, std::move(name), spot).Add<ParticleGraphic>();
    for (const char* sprite : {"world/effects/coin", "world/effects/star"})
        fountain.effect.bursts.push_back({.sprite = Sprite(sprite),
                                          .count = static_cast<int>(14 * power),
                                          .delay = {0.05f, 0.35f},
                                          .life = {0.9f, 1.4f},
                                          .direction = {25, 155},
                                          .speed = {260 * power, 560 * power},
                                          .gravity = 900,
                                          .scale = {0.6f, 1.1f},
                                          .spin = {-300, 300},
                                          .growth = {{0, 0.2f}, {0.15f, 1}}});
    return fountain;
}

// The pop scales the holder, and with it the glow, logo and sparkles, while the bob moves just the
// picture inside. The two motions thus never write to the same object.
void AddLogo(GameObject& parent, Spot spot) {
    GameObject& holder = PopIn(AddBox(parent, "title", spot), 0.1f);
    AddGlow(holder, {.size = {760, 460}}, Palette::Gold.WithAlpha(0.45f));
    Bob(AddPicture(holder, "logo", "brand/logo").Object());
    AddSparkles(holder, {}, 220, 10);
}

} // namespace content
