#pragma once

#include "content/kit/Widgets.h"
#include "engine/animation/Particles.h"

// What keeps a screen from standing still. Each motion starts over whenever its widget is shown.
namespace content {

/// Grows from nothing, with a little bounce, after `delay` seconds. Returns the widget, as do the next three.
GameObject& PopIn(GameObject& widget, float delay = 0);
/// Breathes. This and `PopIn` own the widget's scale: for a button, apply them to a box around it.
GameObject& Pulse(GameObject& widget, float peak = 1.06f, float seconds = 1.1f);
/// Floats up and down around where it is.
GameObject& Bob(GameObject& widget, float height = 6, float seconds = 2.4f);
/// Rocks from side to side.
GameObject& Sway(GameObject& widget, float degrees = 5, float seconds = 2);

/// A soft light, to put behind something.
Image& AddGlow(GameObject& parent, Spot spot, Color color = Palette::Gold);
/// The same, with slowly turning rays.
GameObject& AddRays(GameObject& parent, Spot spot, Color color = Color::Hex(0xffc233));

/// Stars that twinkle for ever within `radius` of a point.
ParticleGraphic& AddSparkles(GameObject& parent, Spot spot, float radius, int count = 8);
/// A fountain of coins and stars, which plays when it is first shown; `power` 1 fills a dialog.
ParticleGraphic& AddCelebration(GameObject& parent, std::string name, Spot spot, float power = 1);

/// The game's name, 520 x 260: it pops in, floats and twinkles.
void AddLogo(GameObject& parent, Spot spot);

} // namespace content
