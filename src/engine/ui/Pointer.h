#pragma once

#include "engine/scene/GameObject.h"

/// The one finger, in pixels from the screen's bottom left. Events wait for the next frame's input phase.
namespace engine::Pointer {

void Press(Vec2 point);
void Move(Vec2 point);
void Release(Vec2 point);
/// Ends a press without a click.
void Cancel();
/// Positive notches scroll towards the top.
void Wheel(Vec2 point, float notches);

/// The one object that a tap there would land on; null if none.
GameObject* HitTest(Vec2 point);

} // namespace engine::Pointer
